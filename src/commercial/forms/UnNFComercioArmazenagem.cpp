// The storage documents on the operation form: "Detalhes da Armazenagem" on
// the products tab, the separation place on tab 8 and "Excluir Doc
// Armazenagem" on tab 9. The rules are commercial::UnArmazenagemDocumento.
#include "commercial/UnArmazenagemDocumento.h"
#include "commercial/UnDespachoImpressao.h"
#include "commercial/forms/UnNFComercio.h"
#include "commercial/forms/UnConfirmarExcluirDocArmazenagem.h"
#include "commercial/forms/UnNFComercioComponentes.h"
#include "data/UnDmProdutos.h"
#include "platform/core/Abort.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "platform/ui/Messages.h"
#include "shell/forms/Application.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/FormRegistry.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

using namespace commercial::forms::componentes;

namespace {

constexpr int kAbaDadosAdicionais = 7;  // "8.Dados Adicionais"

// The box layout among `l` and its nested layouts that holds `w`.
QBoxLayout* layoutComArmazenagem(QLayout* l, QWidget* w)
{
    if (!l)
        return nullptr;
    if (l->indexOf(w) >= 0)
        return qobject_cast<QBoxLayout*>(l);
    for (int i = 0; i < l->count(); ++i)
        if (QBoxLayout* achado = layoutComArmazenagem(l->itemAt(i)->layout(), w))
            return achado;
    return nullptr;
}

}  // namespace

void TfrmNFComercio::montaArmazenagem(QWidget* abaDadosAdicionais)
{
    // Tab 2: beside "Detalhes" of the line.
    btnDetalhesArmazenagem = botao("btnDetalhesArmazenagem", QStringLiteral("Detalhes da Armazenagem"));
    if (QWidget* linha = btnEspecificacoes ? btnEspecificacoes->parentWidget() : nullptr) {
        if (QBoxLayout* botoes = layoutComArmazenagem(linha->layout(), btnEspecificacoes))
            botoes->insertWidget(botoes->indexOf(btnEspecificacoes) + 1, btnDetalhesArmazenagem);
    }
    connect(btnDetalhesArmazenagem, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { btnDetalhesArmazenagemClick(); }); });

    // Tab 8: the separation place.
    lkLocalSeparacao = lista("lkLocalSeparacao");
    lkLocalSeparacao->setMinimumWidth(320);
    auto* grupo = new QGroupBox(QStringLiteral("Informações para Armazenagem"));
    grupo->setObjectName(QStringLiteral("grpInformacoesArmazenagem"));
    auto* form = new QFormLayout(grupo);
    form->addRow(QStringLiteral("Local de Separação"), lkLocalSeparacao);
    auto* coluna = qobject_cast<QBoxLayout*>(abaDadosAdicionais->layout());
    if (!coluna)
        coluna = new QVBoxLayout(abaDadosAdicionais);
    coluna->addWidget(grupo);
    coluna->addStretch();
    binder_->bind(lkLocalSeparacao, QStringLiteral("ID_LOCAL_ARMAZENA"));
    // The places are read when the tab is shown (a place registered
    // meanwhile shows at once); the choice stays.
    connect(pc, &QTabWidget::currentChanged, this, [this](int indice) {
        if (indice != kAbaDadosAdicionais)
            return;
        shell::runGuarded([this] {
            carregaLista(lkLocalSeparacao, commercial::LocaisArmazenagem(commercial::transacaoTelas()));
            binder_->refresh();
        });
    });

    // Tab 9: with the stock actions.
    BitBtn16 = botao("BitBtn16", QStringLiteral("Excluir Doc Armazenagem"));
    if (auto* estoque = pc->findChild<QGroupBox*>(QStringLiteral("grpEstoqueControle"))) {
        if (auto* grade = qobject_cast<QGridLayout*>(estoque->layout()))
            grade->addWidget(BitBtn16, grade->rowCount(), 0);
    }
    connect(BitBtn16, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn16Click(); }); });
}

void TfrmNFComercio::btnDetalhesArmazenagemClick()
{
    const int id = operacaoMostrada();
    if (id <= 0)
        return;
    platform::db::DataSet& linhas = dmProdutos->IBQ_NF_Comercio_Item;
    const int situacao = campoInteiro(cabecalho(), "ID_ST_NF");
    if ((situacao == 1 || situacao == 6) && emEdicao(linhas))
        btnSalvarItemClick();
    commercial::PreparaDetalhesArmazenagem(id);
    const int produto = campoInteiro(linhas, "ID_PRODUTO");
    if (produto == 0)
        return;
    AbrirDataSet = QStringLiteral("N");
    commercial::AbreTelaOperacao(QStringLiteral("TfrmDetalhesArmazenagem"),
                                 {{QStringLiteral("iidNfComercio"), id},
                                  {QStringLiteral("iidProduto"), produto},
                                  {QStringLiteral("iidStNf"), situacao}},
                                 true);
}

void TfrmNFComercio::BitBtn16Click()
{
    const int id = operacaoMostrada();
    if (id <= 0)
        return;
    commercial::BotaoExcluirDocArmazenagem(id, true, controle_->codusuario, [this] {
        bContinuarExcluirDocArmazenagem = false;
        const QString classe = QStringLiteral("TfrmConfirmarExcluirDocArmazenagem");
        const shell::FormFactory fabrica = shell::formFactory(classe);
        if (!fabrica) {
            shell::forms::AvisaRotinaIndisponivel();
            return false;
        }
        std::unique_ptr<QWidget> janela(fabrica(this));
        if (!janela)
            return false;
        if (auto* dialogo = qobject_cast<TfrmConfirmarExcluirDocArmazenagem*>(janela.get())) {
            platform::ui::execDialog(*dialogo);
            bContinuarExcluirDocArmazenagem = dialogo->confirmado();
        }
        return bContinuarExcluirDocArmazenagem;
    });
}

#include "people/forms/UnTabelaPrecoPessoaBotoes.h"
#include "shell/forms/Aberturas.h"
#include "shell/forms/BotoesTela.h"

#include "data/UnDmProdutos.h"
#include "data/UndmLookUp.h"
#include "people/UnTabelaPrecoPessoa.h"
#include "people/forms/UnCadastroPessoas.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QPushButton>
#include <QToolButton>
#include <memory>

namespace people::forms {

namespace {

const QString kGrupoPrecos = QStringLiteral("(2E) Operações Comerciais");

int tabelaAtual(TfrmCadastroPessoas& tela)
{
    platform::db::DataSet* ds = tela.dsPadrao ? tela.dsPadrao->dataSet() : nullptr;
    return ds && ds->active() && !ds->isEmpty() ? ds->fieldValue(QStringLiteral("ID_TABELA_PRECO")).toInt() : 0;
}

int pessoaAtual(TfrmCadastroPessoas& tela)
{
    platform::db::DataSet* ds = tela.dsPadrao ? tela.dsPadrao->dataSet() : nullptr;
    return ds && ds->active() && !ds->isEmpty() ? ds->fieldValue(QStringLiteral("ID_PESSOA")).toInt() : 0;
}

// The price-table screens belong to the pricing area; one not built yet says so.
bool disponivel(const QString& classe)
{
    if (frmMenuPrincipal() && shell::formFactory(classe))
        return true;
    shell::forms::AvisaRotinaIndisponivel();
    return false;
}

QWidget* abreTelaPreco(const QString& classe, const char* modo = nullptr)
{
    return disponivel(classe) ? frmMenuPrincipal()->AbreTelaRegistrada(classe, modo) : nullptr;
}

bool editando(platform::db::DataSet& ds)
{
    return ds.state() == platform::db::DataSetState::Edit || ds.state() == platform::db::DataSetState::Insert;
}

// "Criar tabela de preço para esta pessoa": the person is stored first (a
// new one needs its key), the creation dialog names, fills and stores the
// table linked to the person, and the person's row is read again.
void criaTabela(TfrmCadastroPessoas& tela)
{
    VerificaCriarTabelaPrecoPessoa(tabelaAtual(tela));
    platform::db::DataSet* ds = tela.dsPadrao->dataSet();
    TfrmMenuPrincipal* mw = frmMenuPrincipal();
    if (!ds || !ds->active() || !mw)
        return;
    if (editando(*ds)) {
        mw->bttSalvar->click();
        if (editando(*ds))
            return;  // the save was refused and said why
    }
    const int pessoa = pessoaAtual(tela);
    if (pessoa <= 0 || !dmProdutos || !disponivel(QStringLiteral("TfrmCriarTabelaPreco")))
        return;
    IniciaTabelaPrecoPessoa(*dmProdutos, ds->fieldValue(QStringLiteral("NM_PESQUISA")).toString());
    std::unique_ptr<QWidget> janela(shell::formFactory(QStringLiteral("TfrmCriarTabelaPreco"))(&tela));
    auto* dialogo = qobject_cast<QDialog*>(janela.get());
    auto* criacao = dynamic_cast<shell::CriacaoTabelaPrecoCliente*>(janela.get());
    if (!dialogo || !criacao)
        return;
    criacao->defineCliente(pessoa);
    platform::ui::execDialog(*dialogo);
    const int nova = criacao->tabelaCriada();
    if (dmProdutos->IBQ_Tabela_Preco.state() == platform::db::DataSetState::Insert)
        dmProdutos->IBQ_Tabela_Preco.cancel();
    if (nova <= 0)
        return;
    if (dmLookUp)
        dmLookUp->Reabre(QStringLiteral("IBQ_TabelaPreco"));
    tela.CarregaLookups();
    // The creation bound the table to the person in its own unit.
    ds->refreshRecord();
}

// "Incluir produto nesta tabela de preço": a new price row of the person's
// table, active, the product to be chosen.
void incluiProduto(TfrmCadastroPessoas& tela)
{
    auto* precos = dynamic_cast<shell::NovoPrecoNaTabela*>(abreTelaPreco(QStringLiteral("TfrmTabelaPrecoProduto"), "INC"));
    const int tabela = tabelaAtual(tela);
    if (precos && tabela > 0)
        precos->novoPrecoNaTabela(tabela);
}

// "Consultar os produtos desta tabela de preço": the prices of the table.
void consultaProdutos(TfrmCadastroPessoas& tela)
{
    const int tabela = tabelaAtual(tela);
    TfrmMenuPrincipal* mw = frmMenuPrincipal();
    if (tabela <= 0 || !mw || !disponivel(QStringLiteral("TfrmTabelaPrecoProduto")))
        return;
    mw->ProcuraRegistro = QStringLiteral("ID_TABELA_PRECO,") + QString::number(tabela);
    mw->AbreTelaRegistrada(QStringLiteral("TfrmTabelaPrecoProduto"));
}

}  // namespace

void MontaTabelaPrecoPessoa(TfrmCadastroPessoas& tela)
{
    TfrmCadastroPessoas::Grupo* g = tela.grupo(kGrupoPrecos);
    if (!g)
        return;
    auto* form = static_cast<QFormLayout*>(g->conteudo->layout());
    // Two by two: in one row the four would make the page wider than a
    // register at 1366×768.
    auto* linha = new QGridLayout;
    int n = 0;
    auto botao = [&](const char* nome, const char* texto) {
        auto* b = new QPushButton(QString::fromUtf8(texto), g->conteudo);
        b->setObjectName(QString::fromLatin1(nome));
        linha->addWidget(b, n / 2, n % 2);
        ++n;
        return b;
    };
    QPushButton* criar = botao("btnCriarTabelaPreco", "Criar tabela de preço para esta pessoa");
    QPushButton* incluir = botao("btnIncluirTabelaPreco", "Incluir produto nesta tabela de preço");
    QPushButton* consultar = botao("btnConsultarTabelaPreco", "Consultar os produtos desta tabela de preço");
    QPushButton* excluir = botao("btnExcluirTabelaPreco", "Excluir tabela de preço desta pessoa");
    linha->setColumnStretch(2, 1);
    form->insertRow(form->rowCount() - 1, linha);

    TfrmCadastroPessoas* t = &tela;
    auto estados = [t, criar, incluir, consultar, excluir](int) {
        const bool temTabela = tabelaAtual(*t) > 0;
        criar->setEnabled(!temTabela);
        for (QPushButton* b : {incluir, consultar, excluir})
            b->setEnabled(temTabela);
    };
    QObject::connect(tela.dsPadrao, &platform::db::DataSource::dataChanged, g->conteudo, estados);
    estados(-1);

    QObject::connect(criar, &QPushButton::clicked, g->conteudo, [t] { shell::runGuarded([t] { criaTabela(*t); }); });
    QObject::connect(incluir, &QPushButton::clicked, g->conteudo, [t] { shell::runGuarded([t] { incluiProduto(*t); }); });
    QObject::connect(consultar, &QPushButton::clicked, g->conteudo,
                     [t] { shell::runGuarded([t] { consultaProdutos(*t); }); });
    QObject::connect(excluir, &QPushButton::clicked, g->conteudo, [t] {
        shell::runGuarded([t] {
            const int tabela = tabelaAtual(*t);
            const int pessoa = pessoaAtual(*t);
            if (tabela <= 0 || pessoa <= 0)
                return;
            if (!ExcluiTabelaPrecoPessoa(pessoa, tabela, shared::mainConnection().IBDezeridi))
                return;
            if (dmLookUp)
                dmLookUp->Reabre(QStringLiteral("IBQ_TabelaPreco"));
            if (TfrmMenuPrincipal* mw = frmMenuPrincipal())
                mw->bttAtualizaClick();
        });
    });
}

}  // namespace people::forms

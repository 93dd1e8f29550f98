// The technical texts of the service lines (tab "3.Serviços", Alt+E) and of
// the equipment lines (tab "6.Detalhes Técnicos"), and the commission
// suggestion of a product line (tab "2.Produtos", Alt+S). The rules are
// commercial::UnTextosTecnicos and commercial::UnSugestaoComissaoItem.
#include "commercial/forms/UnNFComercio.h"

#include "commercial/UnSugestaoComissaoItem.h"
#include "commercial/UnTextosTecnicos.h"
#include "commercial/forms/UnEspecificacoesTexto.h"
#include "commercial/forms/UnNFComercioComponentes.h"
#include "data/UnDmProdutos.h"
#include "fiscal/UnMotorFiscal.h"
#include "platform/db/Campos.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "platform/ui/Messages.h"
#include "shell/forms/Application.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QPushButton>

using platform::db::DataSet;
using namespace commercial::forms::componentes;

namespace {

int situacaoDocumentoTT() { return campoInteiro(dmProdutos->IBQ_NF_Comercio, "ID_ST_NF"); }

// Shows a text dialog on the current row; nothing without a row. A row
// still being inserted keeps the text typed until it is saved with the rest
// of its data.
template <typename Dialogo>
void abreTextoTecnico(QWidget* pai, DataSet& ds)
{
    const bool inserindo = ds.state() == platform::db::DataSetState::Insert;
    if (!inserindo && (!ds.active() || ds.isEmpty()))
        return;
    Dialogo dialogo(ds, situacaoDocumentoTT(), pai);
    dialogo.setGravaLinha(!inserindo);
    platform::ui::execDialog(dialogo);
}

}  // namespace

void TfrmNFComercio::montaTextosTecnicosServico(QFormLayout* dados)
{
    btnEspecificacoesServico =
        botao("btnEspecificacoesServico", QStringLiteral("Alterar Especificações técnicas do produto (Alt + E)"));
    // Under the technical text it edits.
    auto* linha = new QHBoxLayout;
    linha->addWidget(btnEspecificacoesServico);
    linha->addStretch();
    dados->addRow(QString(), linha);
    connect(btnEspecificacoesServico, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { btnEspecificacoesServicoClick(); }); });
}

void TfrmNFComercio::montaTextosEquipamento(QBoxLayout* abaSeries)
{
    btnDefeitoReclamado = botao("btnDefeitoReclamado", QStringLiteral("Alterar Defeito Reclamado ( Sintoma )"));
    btnDefeitoEncontrado = botao("btnDefeitoEncontrado", QStringLiteral("Alterar Defeito Encontrado ( Causa )"));
    btnServicoExecutado = botao("btnServicoExecutado", QStringLiteral("Alterar Serviço Executado ( Ação )"));
    auto* linha = new QHBoxLayout;
    linha->addWidget(btnDefeitoReclamado);
    linha->addWidget(btnDefeitoEncontrado);
    linha->addWidget(btnServicoExecutado);
    linha->addStretch();
    abaSeries->insertLayout(3, linha);
    const std::pair<QPushButton*, void (TfrmNFComercio::*)()> acoes[] = {
        {btnDefeitoReclamado, &TfrmNFComercio::btnDefeitoReclamadoClick},
        {btnDefeitoEncontrado, &TfrmNFComercio::btnDefeitoEncontradoClick},
        {btnServicoExecutado, &TfrmNFComercio::btnServicoExecutadoClick},
    };
    for (const auto& [b, acao] : acoes)
        connect(b, &QPushButton::clicked, this, [this, acao = acao] { shell::runGuarded([this, acao] { (this->*acao)(); }); });
}

void TfrmNFComercio::montaSugestaoComissao(QBoxLayout* botoesItens)
{
    btnSugerirComissao = botao("btnSugerirComissao", QStringLiteral("Sugerir a comissão do produto (Alt + S)"));
    botoesItens->insertWidget(6, btnSugerirComissao);
    connect(btnSugerirComissao, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnSugerirComissaoClick(); }); });
}

void TfrmNFComercio::btnEspecificacoesServicoClick()
{
    if (servicoOuDespesaPendente(commercial::Aba::Servicos))
        Btn_SalvarServicoClick();
    abreTextoTecnico<TfrmEspecificacoesServico>(this, dmProdutos->IBQ_Comercio_Servico);
}

namespace {

// The equipment line in edit is saved first ("Salvar (5)"); one being
// inserted keeps waiting for its equipment. Without any line, in a document
// whose lines may be typed, a new line is begun: its texts can be typed
// before the equipment is chosen.
void preparaEquipamento(TfrmNFComercio& f)
{
    DataSet& ds = f.series().IBQ_NoSerie;
    if (ds.state() == platform::db::DataSetState::Edit)
        f.bttSalvarSerieClick();
    else if (ds.state() != platform::db::DataSetState::Insert && ds.active() && ds.isEmpty()
             && commercial::TextoTecnicoEditavel(situacaoDocumentoTT()) && f.bttIncluirSerie->isEnabled())
        f.bttIncluirSerieClick();
}

}  // namespace

void TfrmNFComercio::btnDefeitoReclamadoClick()
{
    preparaEquipamento(*this);
    abreTextoTecnico<TfrmEspecificacoesDefeitoReclamado>(this, series().IBQ_NoSerie);
}

void TfrmNFComercio::btnDefeitoEncontradoClick()
{
    preparaEquipamento(*this);
    abreTextoTecnico<TfrmEspecificacoesDefeitoEncontrado>(this, series().IBQ_NoSerie);
}

void TfrmNFComercio::btnServicoExecutadoClick()
{
    preparaEquipamento(*this);
    abreTextoTecnico<TfrmEspecificacoesServicoExecutado>(this, series().IBQ_NoSerie);
}

void TfrmNFComercio::btnSugerirComissaoClick()
{
    if (btnSugerirComissao->isEnabled() && btnSugerirComissao->isVisible())
        btnSugerirComissao->setFocus();
    DataSet& ds = dmProdutos->IBQ_NF_Comercio_Item;
    if (platform::db::editando(ds))
        btnSalvarItemClick();
    const int linha = campoInteiro(ds, "ID_NF_COMERCIO_ITEM");
    if (linha <= 0)
        return;
    fiscal::DecisoesCalculo perguntas;
    commercial::SugereComissaoItem(linha, perguntas);
    // The line shown again with its commission.
    itens().Kit.idItem = linha;
    itens().AtualizaGrid();
}

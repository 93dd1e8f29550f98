// The operation form's header: the operation type, the recipient/sender,
// the carrier and the seller, and the handlers that run when the form shows
// another document or the user leaves an item's unit price. What to fill is
// decided in commercial/UnCabecalhoOperacao; this file moves the controls.

#include "commercial/forms/UnNFComercio.h"
#include "finance/forms/UnDetalhesComissaoVendedores.h"
#include "commercial/UnLinhasServicoDespesa.h"
#include "commercial/UnComissaoDocumento.h"
#include "commercial/forms/UnNFComercioComponentes.h"

#include "data/UnDmProdutos.h"
#include "finance/UnCreditoPessoa.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "commercial/UnListasNFComercio.h"
#include "platform/ui/FieldBinder.h"
#include "shared/MainConnection.h"
#include "shared/UnSeleciona.h"
#include "shared/UnTexto.h"
#include "platform/ui/Messages.h"
#include "shell/UnMenuPrincipal.h"
#include "shell/forms/Application.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnClassePrincipal.h"
#include "shell/forms/UnDireitos.h"

#include <array>
#include <memory>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;

using namespace commercial::forms::componentes;

namespace {

// What the seller list shows for a document without a seller.
const QString kSemVendedor = QStringLiteral("<NENHUM>");
// What the freight list shows for a document without a freight type.
const QString kSemFrete = QStringLiteral("<Nenhum>");

void somenteLeitura(QLineEdit* e, bool sim)
{
    e->setReadOnly(sim);
    e->setFocusPolicy(sim ? Qt::NoFocus : Qt::StrongFocus);
}

}  // namespace

void TfrmNFComercio::montaCabecalho(QFormLayout* form)
{
    RxDBLookupCombo6 = new QComboBox;
    RxDBLookupCombo6->setObjectName(QStringLiteral("RxDBLookupCombo6"));
    dblVendedor = new QComboBox;
    dblVendedor->setObjectName(QStringLiteral("dblVendedor"));
    dblVendedor->setPlaceholderText(kSemVendedor);
    lkTipoFrete = new QComboBox;
    lkTipoFrete->setObjectName(QStringLiteral("lkTipoFrete"));
    lkTipoFrete->setPlaceholderText(kSemFrete);
    edtPlaca = new QLineEdit;
    edtPlaca->setObjectName(QStringLiteral("DBEdit44"));
    edtPlaca->setMaxLength(10);
    edtUFPlaca = new QLineEdit;
    edtUFPlaca->setObjectName(QStringLiteral("DBEdit45"));
    edtUFPlaca->setMaxLength(2);
    edtContato = new QLineEdit;
    edtContato->setObjectName(QStringLiteral("DBEdit21"));
    btnDetalheComissao = new QPushButton(QStringLiteral("Comissão (1)"));
    btnDetalheComissao->setObjectName(QStringLiteral("btnDetalheComissao"));
    btnDetalheComissao->setEnabled(false);

    // The captions that follow the direction of the operation type.
    lblParte = qobject_cast<QLabel*>(form->labelForField(cmbDestinatario));
    lblData = qobject_cast<QLabel*>(form->labelForField(edtEntradaSaida));
    lblVendedor = new QLabel(NomeCategoriaPessoa(QStringLiteral("VENDEDOR")));
    lblVendedor->setObjectName(QStringLiteral("lblVendedor"));
    form->addRow(NomeCategoriaPessoa(QStringLiteral("TRANSPORTADORA")), RxDBLookupCombo6);
    form->addRow(QStringLiteral("Tipo de Frete"), lkTipoFrete);
    form->addRow(QStringLiteral("Placa / UF"), edtPlaca);
    form->addRow(QString(), edtUFPlaca);
    form->addRow(lblVendedor, dblVendedor);
    form->addRow(QStringLiteral("Contato"), edtContato);
    form->addRow(btnDetalheComissao);

    binder_->bind(RxDBLookupCombo6, QStringLiteral("ID_TRANSPORTADORA"));
    binder_->bind(lkTipoFrete, QStringLiteral("ID_TP_FRETE"));
    binder_->bind(dblVendedor, QStringLiteral("ID_VENDEDOR"));
    binder_->bind(edtPlaca, QStringLiteral("DS_PLACA_VEICULO"), platform::ui::TextKind::Plate);
    binder_->bind(edtUFPlaca, QStringLiteral("DS_UF_PLACA"));
    binder_->bind(edtContato, QStringLiteral("NM_CONTATO"));

    // The binder hands a choice to the row first (it connected before), so
    // each handler reads the new value from the header.
    connect(RxDBLookupCombo9, QOverload<int>::of(&QComboBox::activated), this,
            [this] { shell::runGuarded([this] { RxDBLookupCombo2Change(); }); });
    connect(cmbDestinatario, QOverload<int>::of(&QComboBox::activated), this,
            [this] { shell::runGuarded([this] { RxDBLookupCombo3Change(); }); });
    connect(RxDBLookupCombo6, QOverload<int>::of(&QComboBox::activated), this,
            [this] { shell::runGuarded([this] { RxDBLookupCombo6Change(); }); });
    connect(dblVendedor, QOverload<int>::of(&QComboBox::activated), this,
            [this] { shell::runGuarded([this] { dblVendedorChange(); }); });
    connect(btnDetalheComissao, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { btnDetalheComissaoClick(); }); });

    // Another document (or the key of a new one) shown: the cached values
    // are taken again; any field change may move the commission button.
    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this](int) {
        DataSet& nf = cabecalho();
        const int id = temLinha(nf) ? nf.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger() : -1;
        if (id != idDocumentoMostrado_) {
            idDocumentoMostrado_ = id;
            shell::runGuarded([this] { DBEdit25Change(); });
        }
        DBEdit11Change();
    });
}

void TfrmNFComercio::carregaListasCabecalho()
{
    carregaLista(dblVendedor, commercial::LeLista(commercial::transacaoTelas(), commercial::ListaOperacao::Vendedores),
                 kSemVendedor);
    carregaLista(lkTipoFrete, commercial::LeLista(commercial::transacaoTelas(), commercial::ListaOperacao::TiposFrete), kSemFrete);
    AbreListaTransportadores(operacaoMostrada());
}

void TfrmNFComercio::AbreListaTransportadores(int idNfComercio)
{
    // Carriers and drivers, and the document's own carrier whatever it is.
    carregaLista(RxDBLookupCombo6, commercial::Transportadores(commercial::transacaoTelas(), idNfComercio));
    binder_->refresh();
}

bool TfrmNFComercio::teclaCabecalho(QKeyEvent* e)
{
    // Alt+R, Alt+E, Alt+T, Alt+V: the parties' searches.
    return teclaParticipantes(e);
}

void TfrmNFComercio::PesquisaDestinatario()
{
    if (cmbDestinatario->isEnabled())
        btnPesquisaPessoaClick();
}

void TfrmNFComercio::ConfiguraTelaNatureza()
{
    DataSet& nf = cabecalho();
    const int idNat = campoInteiro(nf, "ID_NAT_OPERACAO");
    const int situacao = campoInteiro(nf, "ID_ST_NF");
    if (idNat != 0) {
        sLancarNF = QStringLiteral("N");
        sLancarDuplicata = QStringLiteral("N");
        const commercial::NaturezaTela n = commercial::LeNaturezaTela(idNat);
        const bool manterFrete = temLinha(nf) && nf.fieldByName(QStringLiteral("ST_MANTER_FRETE")).asString() == QLatin1String("S");
        const commercial::AdaptacaoNatureza a =
            commercial::AdaptaNatureza(n, situacao, manterFrete, NomeCategoriaPessoa(QStringLiteral("VENDEDOR")));
        if (a.rotulos) {
            lblVendedor->setText(a.rotulos->vendedor);
            if (btnIncluirVendedor) {
                btnIncluirVendedor->setToolTip(a.rotulos->hintIncluirVendedor);
                btnConsultarVendedor->setToolTip(a.rotulos->hintConsultarVendedor);
            }
            if (lblParte)
                lblParte->setText(a.rotulos->parte);
            if (lblData)
                lblData->setText(a.rotulos->data);
        }
        sLancarNF = a.sLancarNF;
        sLancarDuplicata = a.sLancarDuplicata;
        sTXTNatureza = a.sTXTNatureza;
        sCalcularImpostos = a.sCalcularImpostos;
        sAlterarImpostos = a.sAlterarImpostos;
        sSomarICMSTotalDocumento = a.sSomarICMSTotalDocumento;
        controle_->atualizaBotoes(entradaBotoes());
        somenteLeitura(edtSerie, a.serieNumeroSomenteLeitura);
        somenteLeitura(edtNumero, a.serieNumeroSomenteLeitura);
        // Items (1), services (2) and installments (4), and outside an
        // editable situation the expenses (3) too.
        const std::pair<int, std::array<QPushButton*, 3>> linhas[] = {
            {1, {{btnIncluirItem, btnSalvarItem, btnExcluirItem}}},
            {2, {{BtnIncluirServico, Btn_SalvarServico, BtnExcluirServico}}},
            {3, {{btnIncluirDespesa, btnSalvarDespesa, btnExcluirDespesa}}},
        };
        for (const auto& [i, botoes] : linhas) {
            for (QPushButton* b : botoes) {
                if (!b)
                    continue;
                if (!a.detalhesHabilitados)
                    b->setEnabled(false);
                else if (i != 3)
                    b->setEnabled(permitido(b));
            }
        }
        if (!a.abrir)
            btnAbrir->setEnabled(false);
        else
            btnAbrir->setEnabled(permitido(btnAbrir));
        HabilitaEtiquetaEmbalagem();
        aplicaNaturezaLinhas(a);
    }
}

void TfrmNFComercio::RxDBLookupCombo2Change()
{
    DataSet& nf = cabecalho();
    // The header's type before this edit is read before the type's values
    // reach the row; the screen is configured for the new type either way.
    const bool novo = nf.state() == DataSetState::Insert;
    const commercial::ResultadoNatureza r = commercial::AlteraNatureza(nf, novo ? naturezaNovoDocumento_ : 0);
    naturezaNovoDocumento_ = novo ? campoInteiro(nf, "ID_NAT_OPERACAO") : 0;
    it_iID_NAT_OPERACAO_CONTROLE_ALTERACAO = r.idNatOperacaoControle;
    ConfiguraTelaNatureza();
    cfop.clear();
    if (campoInteiro(nf, "ID_NAT_OPERACAO") == 0)
        return;
    it_iID_TP_MOV_ESTOQUE_CONTROLE_ALTERACAO = r.idTpMovEstoqueControle;
    cfop = r.cfop;
    stfinanceiro = r.stfinanceiro;
    stcomissao = r.stcomissao;
    if (r.mostrarLimiteCredito && campoInteiro(nf, "ID_DESTINATARIO_REMETENTE") != 0)
        MostraLimiteCreditoUtilizado(campoInteiro(nf, "ID_DESTINATARIO_REMETENTE"));
}

void TfrmNFComercio::recebeEscolhaPainel(const shell::EscolhaPainel& escolha)
{
    if (escolha.pessoa <= 0)
        return;
    const shell::PapeisPessoa papeis = shell::papeisPessoa(shared::mainConnection().IBT_Gen, escolha.pessoa);
    if (!(papeis.funcionario && !papeis.cliente && !papeis.fornecedor))
        shell::forms::escolheNaLista(cmbDestinatario, escolha.pessoa);
}

void TfrmNFComercio::RxDBLookupCombo3Change()
{
    CaptionForm();
    DataSet& nf = cabecalho();
    if (campoInteiro(nf, "ID_DESTINATARIO_REMETENTE") == 0)
        return;
    const commercial::ResultadoDestinatario r = commercial::AlteraDestinatario(nf);
    if (r.transportadoraMudou)
        RxDBLookupCombo6Change();
    if (r.vendedorMudou)
        dblVendedorChange();
    if (r.sugerirServico)
        SugereServicoDestinatario();
}

void TfrmNFComercio::SugereServicoDestinatario()
{
    // The header is stored first, so the service line belongs to a saved
    // document; then the person's service becomes a saved line and the
    // document is calculated with it.
    salvaBarra();
    if (operacaoMostrada() == 0)
        return;
    commercial::AbreServicosOperacao(*dmProdutos);
    btnSugerirServicoClick();
    Btn_SalvarServicoClick();
    btnCalcularClick();
}

void TfrmNFComercio::RxDBLookupCombo6Change()
{
    DataSet& nf = cabecalho();
    const int id = campoInteiro(nf, "ID_TRANSPORTADORA");
    // The list holds the carriers and this document's own carrier.
    if (id != 0 && RxDBLookupCombo6->findData(id) < 0)
        AbreListaTransportadores(operacaoMostrada());
    commercial::AlteraTransportadora(nf);
}

void TfrmNFComercio::dblVendedorChange()
{
    HabilitaConsultarVendedor();
    controle_->atualizaBotoes(entradaBotoes());
    // The commissioned persons of slots 2 to 5 from the client's or the
    // seller's register.
    DataSet& nf = cabecalho();
    if (nf.active() && !nf.isEmpty())
        commercial::PreencheComissionados(commercial::transacaoTelas(), nf);
}

void TfrmNFComercio::DBEdit25Change()
{
    DataSet& nf = cabecalho();
    ConfiguraTelaNatureza();
    valoresDocumento = commercial::LeValoresDocumento(nf);
    TelaNFComercio::idNatOperacao = valoresDocumento.idNatOperacao;
    if (valoresDocumento.idNatOperacaoControle)
        it_iID_NAT_OPERACAO_CONTROLE_ALTERACAO = *valoresDocumento.idNatOperacaoControle;
    if (valoresDocumento.idTpMovEstoqueControle)
        it_iID_TP_MOV_ESTOQUE_CONTROLE_ALTERACAO = *valoresDocumento.idTpMovEstoqueControle;
    if (valoresDocumento.idNatOperacao != 0) {
        stfinanceiro = valoresDocumento.stfinanceiro;
        stcomissao = valoresDocumento.stcomissao;
    }
    const int id = campoInteiro(nf, "ID_NF_COMERCIO");
    if (id != 0)
        CaptionForm();
    AbreListaTransportadores(id);
}

void TfrmNFComercio::DBEdit17Exit()
{
    // The item tab's unit-price and quantity edits.
    struct Controles : commercial::TelaPrecoItem {
        QWidget* preco = nullptr;
        QWidget* quantidade = nullptr;
        void focaQuantidade() override
        {
            if (quantidade && quantidade->isEnabled())
                quantidade->setFocus();
        }
        void focaPreco() override
        {
            if (preco)
                preco->setFocus();
        }
    } tela;
    tela.preco = DBEdit17;
    tela.quantidade = DBEdit16;
    commercial::SaidaPrecoUnitario(dmProdutos->IBQ_NF_Comercio_Item, tela);
}

void TfrmNFComercio::DBEdit11Change()
{
    DataSet& nf = cabecalho();
    const bool comValor = temLinha(nf)
                          && (nf.fieldByName(QStringLiteral("VL_PRODUTOS")).asDecimal() > Decimal()
                              || nf.fieldByName(QStringLiteral("VL_SERVICO")).asDecimal() > Decimal());
    btnDetalheComissao->setEnabled(comValor && permitido(btnDetalheComissao));
}

void TfrmNFComercio::btnDetalheComissaoClick()
{
    DataSet& nf = cabecalho();
    if (emEdicao(nf)) {
        salvaBarra();
        if (emEdicao(nf))
            return;  // the save was refused
    }
    if (!temLinha(nf))
        return;
    const shell::FormFactory fabrica = shell::formFactory(QStringLiteral("TfrmDetalhesComissaoVendedores"));
    if (!fabrica) {
        shell::forms::AvisaRotinaIndisponivel();
        return;
    }
    std::unique_ptr<QWidget> tela(fabrica(this));
    if (auto* dialogo = qobject_cast<TfrmDetalhesComissaoVendedores*>(tela.get())) {
        dialogo->Status = nf.fieldByName(QStringLiteral("ID_ST_NF")).asInteger();
        platform::ui::execDialog(*dialogo);
    }
    tela.reset();
    binder_->refresh();
}

QString TfrmNFComercio::RetornaUFCidadeFaturamento(int idCidade)
{
    return commercial::RetornaUFCidadeFaturamento(cabecalho(), idCidade, ErroPadrao, &sRetorno);
}

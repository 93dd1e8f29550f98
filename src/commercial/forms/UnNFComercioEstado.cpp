// The operation form's state: the edit lock that follows the document's
// situation, "Abrir", "Mesma Pessoa", and the single-purpose buttons and
// exits of the tabs.
#include "commercial/UnAcoesAbasOperacao.h"
#include "commercial/UnDespachoImpressao.h"
#include "commercial/UnEstadoEdicao.h"
#include "commercial/forms/UnNFComercio.h"
#include "commercial/forms/UnNFComercioComponentes.h"

#include "data/UnDmProdutos.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "shared/UnValoresPessoa.h"
#include "shared/UnValoresProduto.h"
#include "shell/forms/Application.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/UnClassePrincipal.h"
#include "shell/forms/UnFormularios.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <functional>
#include <optional>

using commercial::PapelControle;
using platform::db::DataSet;
using namespace commercial::forms::componentes;

namespace {

constexpr int kAbaItensEstado = 1;      // "2.Produtos"
constexpr int kAbaServicosEstado = 2;   // "3.Serviços"
constexpr int kAbaPagamentosEstado = 4; // "5.Pagamentos"
constexpr int kAbaSeriesEstado = 5;     // "6.Detalhes Técnicos"
constexpr int kAbaAdicionais = 7;       // "8.Dados Adicionais"

// The administrators' group: every button of the lock opens for it.
constexpr int kGrupoAdministradores = 1;

// The role of a control in the lock; none for a kind it never touches, for
// the parts of a composite control and for displays the form keeps read
// only whatever the situation ("semTrava").
std::optional<PapelControle> papelTrava(const QWidget* w)
{
    const QString nome = w->objectName();
    if (nome.isEmpty() || nome.startsWith(QLatin1String("qt_")) || w->property("semTrava").toBool())
        return std::nullopt;
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p))
            return std::nullopt;
    if (qobject_cast<const QPushButton*>(w))
        return PapelControle::Botao;
    if (qobject_cast<const QCheckBox*>(w))
        return PapelControle::CaixaMarcacao;
    if (qobject_cast<const QComboBox*>(w))
        return PapelControle::Lookup;
    if (qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w))
        return PapelControle::Memo;
    if (qobject_cast<const QLineEdit*>(w)) {
        const QString papel = w->property("papelTrava").toString();
        if (papel == QLatin1String("data"))
            return PapelControle::Data;
        if (papel == QLatin1String("valor"))
            return PapelControle::Valor;
        return PapelControle::Editor;
    }
    return std::nullopt;
}

QPushButton* botaoEstado(QObject* contexto, const char* nome, const QString& texto, std::function<void()> acao)
{
    QPushButton* b = botao(nome, texto);
    shell::forms::aoClicar(contexto, b, std::move(acao));
    return b;
}

// The box layout under `raiz` that holds `w` directly.
QBoxLayout* caixaDe(QLayout* raiz, QWidget* w)
{
    if (!raiz)
        return nullptr;
    if (auto* caixa = qobject_cast<QBoxLayout*>(raiz); caixa && caixa->indexOf(w) >= 0)
        return caixa;
    for (int i = 0; i < raiz->count(); ++i)
        if (QBoxLayout* achada = caixaDe(raiz->itemAt(i)->layout(), w))
            return achada;
    return nullptr;
}

// The window of another area, opened modally by class name.
void abreJanela(const QString& classe, const QVariantMap& propriedades)
{
    commercial::AbreTelaOperacao(classe, propriedades, true);
}

}  // namespace

// --- the edit lock ----------------------------------------------------------------------------------

void TfrmNFComercio::HabilitaEdicaoDocumento(bool abre)
{
    const DataSet& nf = cabecalho();
    const int situacao = campoInteiro(nf, "ID_ST_NF");
    TfrmClassePrincipal* mw = principal();
    const bool administrador = mw && mw->grupousuario == kGrupoAdministradores;
    const auto controles = findChildren<QWidget*>();
    const auto binders = findChildren<platform::ui::FieldBinder*>();
    for (QWidget* w : controles) {
        const auto papel = papelTrava(w);
        if (!papel)
            continue;
        const commercial::AcaoTrava a = commercial::DecideTrava(w->objectName(), *papel, abre, bTestarCamposNota, situacao,
                                                                administrador, permitido(w));
        if (!a.muda)
            continue;
        w->setEnabled(a.habilitado);
        // Lists and boxes are enabled by their binder on every refresh:
        // the lock is held there.
        if (*papel == PapelControle::Lookup || *papel == PapelControle::CaixaMarcacao)
            for (platform::ui::FieldBinder* b : binders)
                b->setReadOnly(w, !a.habilitado);
    }
    binder_->setReadOnly(dblVendedor, true);
    dblVendedor->setEnabled(false);
    // Unlocking reopens every button of the group; the seller's register
    // still needs a seller.
    HabilitaConsultarVendedor();
}

// --- "Abrir" ----------------------------------------------------------------------------------------

void TfrmNFComercio::btnAbrirClick()
{
    DataSet& nf = cabecalho();
    const int id = operacaoMostrada();
    if (id == 0)
        return;
    const commercial::ResultadoAbrir r = commercial::PreparaAbrirDocumento(id);
    if (r.reaberto) {
        if (nf.state() == platform::db::DataSetState::Browse)
            nf.refreshRecord();
        bTestarCamposNota = false;
        HabilitaEdicaoDocumento(false);
        StatusNF(r.situacao);
        ConfiguraTelaNatureza();
    }
    HabilitaValoresItem(!PermiteEditarPrecoOperacao(controle_->codusuario));
}

// --- "Mesma Pessoa" ---------------------------------------------------------------------------------

void TfrmNFComercio::btnMesmaPessoaClick()
{
    controle_->SalvaEdicoesPendentes();
    const int pessoa = cmbDestinatario->currentData().toInt();
    if (!cmbDestinatario->currentText().trimmed().isEmpty() && pessoa > 0)
        ExecutaFiltroSQL(commercial::FiltroCabecalho{}.e(commercial::ColunaFiltro::IdDestinatario, pessoa));
    controle_->iIdNfComercio = operacaoMostrada();
    TelaNFComercio::iIdNfComercio = controle_->iIdNfComercio;
    if (TfrmClassePrincipal* mw = principal())
        mw->TotalRegistros();
    binder_->refresh();
    CaptionForm();
}

// --- tab actions ------------------------------------------------------------------------------------

void TfrmNFComercio::salvaItemPendente()
{
    if (emEdicao(dmProdutos->IBQ_NF_Comercio_Item))
        btnSalvarItemClick();
}

void TfrmNFComercio::gravaCabecalho()
{
    binder_->commitAll();
    if (!salvaBarra())
        salvaRegistro();
    binder_->refresh();
}

void TfrmNFComercio::btnAtualizarDescProdNFClick()
{
    salvaItemPendente();
    DataSet& item = dmProdutos->IBQ_NF_Comercio_Item;
    if (!item.active() || item.isEmpty())
        platform::ui::refuse(QStringLiteral("Nenhum produto selecionado"));
    item.edit();
    platform::db::poe(item, "NM_PRODUTO", RetornaDescricaoProdutoNF(platform::db::inteiro(item, "ID_PRODUTO")));
    btnSalvarItemClick();
}

void TfrmNFComercio::DBEdit23Exit()
{
    binderItemIPI_->runOnRow([this] { commercial::CalculaIPIPelaAliquota(dmProdutos->IBQ_NF_Comercio_Item); });
}

void TfrmNFComercio::BitBtn17Click()
{
    salvaItemPendente();
    const QString classe = QStringLiteral("TfrmImportarExportarProdutoOperacaoComercial");
    if (TfrmMenuPrincipal* mw = frmMenuPrincipal(); mw && mw->VerificaFormAtivo(classe, classe.mid(1)))
        return;
    DataSet& nf = cabecalho();
    const DataSet& itens = dmProdutos->IBQ_NF_Comercio_Item;
    AbrirDataSet = QStringLiteral("N");
    abreJanela(classe, {{QStringLiteral("sNomeArquivo"),
                         commercial::NomeArquivoListaProdutos(nf.fieldByName(QStringLiteral("DT_EMISSAO")).asDate(),
                                                              platform::db::txt(nf, "DS_SERIE_NF"),
                                                              platform::db::txt(nf, "NR_NOTA_FISCAL"),
                                                              cmbDestinatario->currentText())},
                        {QStringLiteral("rgAcao"), itens.active() && !itens.isEmpty() ? 0 : 1},
                        {QStringLiteral("iidNfComercio"), operacaoMostrada()}});
    // A capture added lines.
    reabreItensSugeridos();
}

void TfrmNFComercio::btnAtualizarCentroCustoClick()
{
    DataSet& servico = dmProdutos->IBQ_Comercio_Servico;
    if (!servico.active() || (servico.isEmpty() && servico.state() != platform::db::DataSetState::Insert))
        return;
    if (!emEdicao(servico))
        servico.edit();
    const int centro = RetornaCentroCustoServico(platform::db::inteiro(servico, "ID_SERVICO"));
    platform::db::poe(servico, "ID_CENTRO_CUSTO", centro == 0 ? QVariant() : QVariant(centro));
    Btn_SalvarServicoClick();
}

void TfrmNFComercio::btnConsultarCentroCustoClick()
{
    DataSet& servico = dmProdutos->IBQ_Comercio_Servico;
    if (emEdicao(servico))
        Btn_SalvarServicoClick();
    const int centro = temLinha(servico) ? platform::db::inteiro(servico, "ID_CENTRO_CUSTO") : 0;
    if (centro > 0)
        AbrirDataSet = QStringLiteral("N");
    static QPointer<QWidget> cadastro;
    AbreFormulario(QStringLiteral("TfrmCadastroCentroCusto"), cadastro, 2, QStringLiteral("ID_CENTRO_CUSTO"), centro);
}

void TfrmNFComercio::BitBtn11Click()
{
    abreJanela(QStringLiteral("Tfrmrel_detalhesComissao_recebimento"), {{QStringLiteral("idNfComercio"), operacaoMostrada()}});
}

void TfrmNFComercio::BitBtn13Click()
{
    if (operacaoMostrada() == 0)
        return;
    if (commercial::AcrescentaTextoUsoInterno(cabecalho(), RxDBLookupCombo9->currentData().toInt()))
        gravaCabecalho();
}

void TfrmNFComercio::btnCopiarValorFreteClick()
{
    if (operacaoMostrada() == 0)
        return;
    commercial::CopiaValorFretePago(cabecalho());
    gravaCabecalho();
}

void TfrmNFComercio::btnOutrosImpostosClick()
{
    const int id = operacaoMostrada();
    if (id == 0)
        return;
    abreJanela(QStringLiteral("TfrmOutrosImpostosNF"), {{QStringLiteral("it_iidNfComercio"), id}});
    // An adjustment of the ICMS changed the header and the lines.
    if (!emEdicao(cabecalho()))
        if (TfrmClassePrincipal* mw = principal())
            mw->bttAtualizaClick();
    reabreItensSugeridos();
}

void TfrmNFComercio::btnInformacaoDIClick()
{
    salvaItemPendente();
    const int id = operacaoMostrada();
    if (id == 0)
        return;
    abreJanela(QStringLiteral("TfrmDetalhesDeclaracaoImportacao"), {{QStringLiteral("iidNFComercio"), id}});
    if (TfrmClassePrincipal* mw = principal())
        mw->bttAtualizaClick();
}

void TfrmNFComercio::btnInformacaoExportacaoClick()
{
    salvaItemPendente();
    const int id = operacaoMostrada();
    if (id == 0)
        return;
    abreJanela(QStringLiteral("TfrmDetalhesExportacao"), {{QStringLiteral("iidNFComercio"), id}});
    if (TfrmClassePrincipal* mw = principal())
        mw->bttAtualizaClick();
}

void TfrmNFComercio::btnProximoClick() { series().Proximo(); }

void TfrmNFComercio::btnAnteriorClick() { series().Anterior(); }

void TfrmNFComercio::TabSheet7Show()
{
    dbNrViagem->setStyleSheet(QStringLiteral("background-color: silver"));
}

void TfrmNFComercio::DBEdit69Exit()
{
    DataSet& nf = cabecalho();
    if (operacaoMostrada() == 0 || !nf.active())
        return;
    // A net weight typed over the one read is kept by the calculation.
    binder_->commitAll();
    if (nf.fieldValue(QStringLiteral("VL_TOTAL_PESO_LIQ")).toString() == pesoLiquidoAnterior_)
        return;
    if (!emEdicao(nf))
        nf.edit();
    platform::db::poe(nf, "CT_CALCULAR_PESO", QStringLiteral("S"));
    pesoLiquidoAnterior_ = nf.fieldValue(QStringLiteral("VL_TOTAL_PESO_LIQ")).toString();
    binder_->refresh();
}

void TfrmNFComercio::DBEdit59Exit()
{
    DataSet& nf = cabecalho();
    if (operacaoMostrada() == 0 || !nf.active())
        return;
    // A gross weight typed over the one read is kept by the calculation.
    binder_->commitAll();
    if (!commercial::MarcaPesoInformado(nf, pesoBrutoAnterior_))
        return;
    const auto& peso = nf.fieldByName(QStringLiteral("VL_TOTAL_PESO_BRUT"));
    pesoBrutoAnterior_ = peso.isNull() ? std::nullopt : std::optional<platform::Decimal>(peso.asDecimal());
    binder_->refresh();
}

// --- building -----------------------------------------------------------------------------------

namespace {

// The access key edit takes digits and backspace only.
class FiltroChaveAcesso : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* alvo, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return QObject::eventFilter(alvo, e);
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->text().isEmpty() && k->key() != Qt::Key_Backspace)
            return false;  // moves, Tab and shortcuts
        const int codigo = k->key() == Qt::Key_Backspace ? 8 : 0;
        return !commercial::TeclaAceitaChaveAcesso(k->text(), codigo);
    }
};

// Runs an action when its editor takes the focus.
class AoEntrar : public QObject {
public:
    AoEntrar(QObject* pai, std::function<void()> acao) : QObject(pai), acao_(std::move(acao)) {}

protected:
    bool eventFilter(QObject* alvo, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn)
            acao_();
        return QObject::eventFilter(alvo, e);
    }

private:
    std::function<void()> acao_;
};

// Alt+A is the form's "Abrir" while the focus is on the form: the main
// menu's "&Arquivo" must not take it first.
class AtalhoAbrir : public QObject {
public:
    explicit AtalhoAbrir(QWidget* form) : QObject(form), form_(form) {}

protected:
    bool eventFilter(QObject* alvo, QEvent* e) override
    {
        if (e->type() != QEvent::ShortcutOverride)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        auto* w = qobject_cast<QWidget*>(alvo);
        if (k->modifiers() == Qt::AltModifier && k->key() == Qt::Key_A && w && (w == form_ || form_->isAncestorOf(w))) {
            e->accept();
            return true;
        }
        return false;
    }

private:
    QWidget* form_;
};

// A dialog the form opened over itself (storage details, labels, the
// phase, a search...) waits with AbrirDataSet "N", which turns the pages'
// keys off. Closing it brings the window back with this screen still the
// active one, and the keys come back as showing the screen again gives
// them back; a screen opened meanwhile is the active one, and the wait for
// it goes on.
class TeclasDeVolta : public QObject {
public:
    explicit TeclasDeVolta(TfrmFormPadrao* form) : QObject(form), form_(form) {}

protected:
    bool eventFilter(QObject* alvo, QEvent* e) override
    {
        if (e->type() == QEvent::WindowActivate && alvo == form_->window() && form_->AbrirDataSet == QLatin1String("N")) {
            auto* sub = qobject_cast<QMdiSubWindow*>(form_->parentWidget());
            if (sub && sub->mdiArea() && sub->mdiArea()->activeSubWindow() == sub)
                form_->AbrirDataSet.clear();
        }
        return false;
    }

private:
    TfrmFormPadrao* form_;
};

}  // namespace

void TfrmNFComercio::montaDadosAdicionais(QWidget* aba)
{
    auto memo = [this](const char* nome, const char* campo) {
        auto* m = new QPlainTextEdit;
        m->setObjectName(QLatin1String(nome));
        m->setTabChangesFocus(true);
        binder_->bind(m, QLatin1String(campo));
        return m;
    };
    DBMemoInfImpressao = memo("DBMemoInfImpressao", "TX_INFORMACAO_IMPRESSAO");
    DBMemo10 = memo("DBMemo10", "TX_USO_INTERNO");
    DBMemo11 = memo("DBMemo11", "TX_MSG_FISCO");
    // The fiscal message is the calculation's: shown, never typed.
    binder_->setReadOnly(DBMemo11, true);
    DBMemo11->setProperty("semTrava", true);
    edtCarregamento = edit("edtCarregamento");
    edtCarregamento->setMaxLength(60);
    binder_->bind(edtCarregamento, QStringLiteral("DS_CARREGAMENTO"));
    edtMotorista = edit("edtMotorista");
    edtMotorista->setMaxLength(60);
    binder_->bind(edtMotorista, QStringLiteral("DS_MOTORISTA"));
    DBEdit37 = edit("DBEdit37");
    DBEdit37->setProperty("papelTrava", QStringLiteral("valor"));
    binder_->bind(DBEdit37, QStringLiteral("VL_FRETE_PAGO"));
    DBEdit37->setMinimumWidth(110);
    DBEdit88 = edit("DBEdit88");
    DBEdit88->setMaxLength(44);
    DBEdit88->setMinimumWidth(330);  // the 44 digits in view
    DBEdit88->installEventFilter(new FiltroChaveAcesso(DBEdit88));
    binder_->bind(DBEdit88, QStringLiteral("CD_CHAVE_ACESSO_NFE"));

    BitBtn13 = botaoEstado(this, "BitBtn13", QStringLiteral("Sugerir Texto para Uso Interno"), [this] { BitBtn13Click(); });
    btnCopiarValorFrete = botaoEstado(this, "btnCopiarValorFrete", QStringLiteral("Copiar o valor do Frete do Documento"),
                                      [this] { btnCopiarValorFreteClick(); });
    btnOutrosImpostos = botaoEstado(this, "btnOutrosImpostos", QStringLiteral("Valores Totais"),
                                    [this] { btnOutrosImpostosClick(); });
    btnInformacaoDI = botaoEstado(this, "btnInformacaoDI", QStringLiteral("Importação"), [this] { btnInformacaoDIClick(); });
    btnInformacaoExportacao = botaoEstado(this, "btnInformacaoExportacao", QStringLiteral("Exportação"),
                                          [this] { btnInformacaoExportacaoClick(); });

    // The page's own fields come first; the storage and transport groups
    // follow them.
    auto* dados = new QWidget(aba);
    dados->setObjectName(QStringLiteral("pnlDadosAdicionais"));
    auto* g = new QGridLayout(dados);
    g->setContentsMargins(0, 0, 0, 0);
    commercial::forms::componentes::poeNaPagina(aba, dados, true);
    const std::pair<const char*, QWidget*> textos[] = {
        {"Informações Adicionais para Impressão", DBMemoInfImpressao},
        {"Informações para Uso Interno", DBMemo10},
        {"Mensagem ao Fisco", DBMemo11},
    };
    for (int c = 0; c < 3; ++c) {
        auto* rotulo = new QLabel(QString::fromUtf8(textos[c].first));
        rotulo->setBuddy(textos[c].second);
        g->addWidget(rotulo, 0, c);
        g->addWidget(textos[c].second, 1, c);
        g->setColumnStretch(c, 1);
    }
    g->addWidget(BitBtn13, 2, 1, Qt::AlignLeft);
    auto rotulado = [](const char* texto, QWidget* campo) {
        auto* r = new QLabel(QString::fromUtf8(texto));
        r->setBuddy(campo);
        return r;
    };
    auto* campos = new QGridLayout;
    auto* frete = new QHBoxLayout;
    frete->addWidget(DBEdit37);
    frete->addWidget(btnCopiarValorFrete);
    campos->addWidget(rotulado("Valor do Frete Pago", DBEdit37), 0, 0);
    campos->addLayout(frete, 0, 1);
    campos->addWidget(rotulado("Chave de Acesso da NF-e Referenciada", DBEdit88), 0, 2);
    campos->addWidget(DBEdit88, 0, 3);
    campos->addWidget(rotulado("Carregamento", edtCarregamento), 1, 0);
    campos->addWidget(edtCarregamento, 1, 1);
    campos->addWidget(rotulado("Motorista", edtMotorista), 1, 2);
    campos->addWidget(edtMotorista, 1, 3);
    campos->setColumnStretch(1, 1);
    campos->setColumnStretch(3, 1);
    g->addLayout(campos, 3, 0, 1, 3);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(new QLabel(QStringLiteral("Informações Adicionais da NF-e:")));
    for (QPushButton* b : {btnOutrosImpostos, btnInformacaoDI, btnInformacaoExportacao})
        botoes->addWidget(b);
    botoes->addStretch();
    g->addLayout(botoes, 4, 0, 1, 3);
    g->setRowStretch(1, 1);
}

void TfrmNFComercio::ligaEstadoFormulario()
{
    shell::forms::aoClicar(this, btnAbrir, [this] { btnAbrirClick(); });
    qApp->installEventFilter(new AtalhoAbrir(this));
    qApp->installEventFilter(new TeclasDeVolta(this));

    // "Mesma Pessoa" under the quick search.
    btnMesmaPessoa = botaoEstado(this, "btnMesmaPessoa", QStringLiteral("Mesma Pessoa"), [this] { btnMesmaPessoaClick(); });
    if (auto* busca = qobject_cast<QFormLayout*>(pnlBuscaRapida->layout()))
        busca->addRow(btnMesmaPessoa);

    // The stock movement kind is shown, never chosen here.
    cmbMovEstoque->setProperty("semTrava", true);
    binder_->setReadOnly(cmbMovEstoque, true);

    // Tab 2: the item's IPI rate, its description for invoices, the list.
    DBEdit23 = edit("DBEdit23");
    DBEdit23->setProperty("papelTrava", QStringLiteral("valor"));
    binderItemIPI_ = new platform::ui::FieldBinder(dsPadrao1, this);
    binderItemIPI_->bind(DBEdit23, QStringLiteral("PO_ALIQ_IPI"));
    connect(DBEdit23, &QLineEdit::editingFinished, this, [this] { shell::runGuarded([this] { DBEdit23Exit(); }); });
    btnAtualizarDescProdNF = botaoEstado(this, "btnAtualizarDescProdNF", QStringLiteral("Atualizar a Descrição p/ NF"),
                                         [this] { btnAtualizarDescProdNFClick(); });
    BitBtn17 = botaoEstado(this, "BitBtn17", QStringLiteral("Importar / Exportar Produtos"), [this] { BitBtn17Click(); });
    if (auto* v = qobject_cast<QBoxLayout*>(pc->widget(kAbaItensEstado)->layout())) {
        auto* linha = new QHBoxLayout;
        linha->addWidget(new QLabel(QStringLiteral("Alíquota do IPI")));
        linha->addWidget(DBEdit23);
        linha->addWidget(btnAtualizarDescProdNF);
        linha->addWidget(BitBtn17);
        linha->addStretch();
        v->insertLayout(qMax(0, v->indexOf(RxDBGrid1)), linha);
    }

    // Tab 3: the service line's cost centre.
    btnAtualizarCentroCusto = botaoEstado(this, "btnAtualizarCentroCusto",
                                          QStringLiteral("Atualizar com o Centro de Custo deste Serviço"),
                                          [this] { btnAtualizarCentroCustoClick(); });
    btnConsultarCentroCusto = botaoEstado(this, "btnConsultarCentroCusto", QStringLiteral("Consultar o Centro de Custo"),
                                          [this] { btnConsultarCentroCustoClick(); });
    if (auto* v = qobject_cast<QBoxLayout*>(pc->widget(kAbaServicosEstado)->layout())) {
        auto* linha = new QHBoxLayout;
        linha->addWidget(btnAtualizarCentroCusto);
        linha->addWidget(btnConsultarCentroCusto);
        linha->addStretch();
        v->insertLayout(qMax(0, v->indexOf(RxDBGrid3)), linha);
    }

    // Tab 5: the commission by receipt.
    BitBtn11 = botaoEstado(this, "BitBtn11", QStringLiteral("Comissão (2)"), [this] { BitBtn11Click(); });
    BitBtn11->setToolTip(QStringLiteral("Imprimir Detalhes da Comissão"));
    if (QBoxLayout* grade = caixaDe(pc->widget(kAbaPagamentosEstado)->layout(), RxDBGrid2))
        grade->addWidget(BitBtn11, 0, Qt::AlignLeft);

    // Tab 6: the equipment lines one by one, around their position.
    btnAnterior = botaoEstado(this, "btnAnterior", QStringLiteral("<"), [this] { btnAnteriorClick(); });
    btnAnterior->setToolTip(QStringLiteral("Mover para o equipamento anterior"));
    btnProximo = botaoEstado(this, "btnProximo", QStringLiteral(">"), [this] { btnProximoClick(); });
    btnProximo->setToolTip(QStringLiteral("Mover para o equipamento seguinte"));
    if (QBoxLayout* linha = caixaDe(pc->widget(kAbaSeriesEstado)->layout(), lblPosicaoSerie)) {
        const int posicao = linha->indexOf(lblPosicaoSerie);
        linha->insertWidget(posicao + 1, btnProximo);
        linha->insertWidget(posicao, btnAnterior);
    }
    btnAlterarDetalhesEquipamento = botaoEstado(this, "btnAlterarDetalhesEquipamento",
                                                QStringLiteral("Alterar Detalhes Técnicos"),
                                                [this] { AtualizaResumoProdutos(); });
    if (QBoxLayout* linha = caixaDe(pc->widget(kAbaSeriesEstado)->layout(), btnProximo))
        linha->insertWidget(linha->indexOf(btnProximo) + 1, btnAlterarDetalhesEquipamento);

    // Tab 8.
    montaDadosAdicionais(pc->widget(kAbaAdicionais));
    connect(pc, &QTabWidget::currentChanged, this, [this](int indice) {
        if (indice == kAbaAdicionais)
            TabSheet7Show();
    });

    // Tab 1: leaving a changed net weight keeps the typed weights.
    // The tabs join the form only when its layout is set, after this:
    // the weights are found under the tabs.
    DBEdit69 = pc->findChild<QLineEdit*>(QStringLiteral("VL_TOTAL_PESO_LIQ"));
    if (DBEdit69) {
        DBEdit69->setObjectName(QStringLiteral("DBEdit69"));
        DBEdit69->installEventFilter(new AoEntrar(DBEdit69, [this] {
            const DataSet& nf = cabecalho();
            pesoLiquidoAnterior_ = temLinha(nf) ? nf.fieldValue(QStringLiteral("VL_TOTAL_PESO_LIQ")).toString() : QString();
        }));
        connect(DBEdit69, &QLineEdit::editingFinished, this, [this] { shell::runGuarded([this] { DBEdit69Exit(); }); });
    }
    DBEdit59 = pc->findChild<QLineEdit*>(QStringLiteral("VL_TOTAL_PESO_BRUT"));
    if (DBEdit59) {
        DBEdit59->setObjectName(QStringLiteral("DBEdit59"));
        DBEdit59->installEventFilter(new AoEntrar(DBEdit59, [this] {
            const DataSet& nf = cabecalho();
            pesoBrutoAnterior_.reset();
            if (temLinha(nf) && !nf.fieldByName(QStringLiteral("VL_TOTAL_PESO_BRUT")).isNull())
                pesoBrutoAnterior_ = nf.fieldByName(QStringLiteral("VL_TOTAL_PESO_BRUT")).asDecimal();
        }));
        connect(DBEdit59, &QLineEdit::editingFinished, this, [this] { shell::runGuarded([this] { DBEdit59Exit(); }); });
    }
}

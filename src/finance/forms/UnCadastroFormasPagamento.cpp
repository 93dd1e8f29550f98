#include "finance/forms/UnCadastroFormasPagamento.h"

#include "data/UnCamposLista.h"
#include "data/UnDmDezeridi.h"
#include "data/forms/ListaLookUpTela.h"
#include "finance/UnRegrasPagamento.h"
#include "platform/core/Abort.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataSetModel.h"
#include "platform/ui/FieldBinder.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnClassePrincipal.h"
#include "shell/forms/Application.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using platform::db::DataSetState;

TfrmCadastroFormasPagamento::TfrmCadastroFormasPagamento(QWidget* parent)
    : TfrmCadastroFinanceiro(parent, QStringLiteral("frmCadastroFormasPagamento"), QStringLiteral("Formas de Pagamento"))
{
    if (DmDezeridi)
        NomeDataSet = &DmDezeridi->IBQ_FormaPagamento;
    QWidget* p = pagina(QStringLiteral("1.Dados Gerais"), "TabSheet1");
    edDescricao = campo(p, "DS_TP_PAGTO", QStringLiteral("Forma de Pagamento"));
    QComboBox* nfe = lista(p, "ID_TP_PAGTO_NFE", QStringLiteral("Tipo de Pagamento"), QStringLiteral("formasPagtoNFe"));
    nfe->setPlaceholderText(QStringLiteral("<NENHUMA>"));
    campo(p, "DS_LOJA_VIRTUAL", QStringLiteral("Descrição para Loja Virtual"));
    QComboBox* extrato = lista(p, "ID_GRAVA_DT_EXTRATO", QStringLiteral("Opção para preencher a data do extrato"), QString());
    data::forms::encheOpcoesFixas(extrato, {{QString(), QVariant()},
                                            {QStringLiteral("1.Não preencher"), 1},
                                            {QStringLiteral("2.Igual à data da baixa"), 2},
                                            {QStringLiteral("3.Usar Floating da C/C"), 3}});
    caixa(p, "ST_USO_VENDEDOR", QStringLiteral("Disponível para uso nas vendas"));
    caixa(p, "ST_USO_PDV", QStringLiteral("Disponível para Loja Virtual / APP"));
    caixa(p, "ST_BLOQUEIO_COMERCIAL", QStringLiteral("Não permite alteração pelo Comercial"));
    caixa(p, "ST_MOSTRA_DUP_NA_NF", QStringLiteral("Mostrar as duplicatas na impressão da NF"));
    caixa(p, "ST_ENVIAR_EMAIL_AVISO_VENCTO", QStringLiteral("Enviar aviso de vencimento aos Clientes"));
    caixa(p, "ST_PAGTO_GARANTIDO", QStringLiteral("Pagamento garantido - Não exige nem reduz o limite de crédito do cliente"));
    // What the sales-force app answered: shown, never typed.
    for (auto [c, r] : {std::pair{"ID_APP_FORCA_VENDA", "ID do APP"}, {"DS_RETORNO_API_APP", "Retorno da API"},
                        {"DS_MENSAGEM_API_APP", "Mensagem da API"}})
        binder->setReadOnly(campo(p, c, QString::fromUtf8(r)), true);
    binder->setReadOnly(lista(p, "ST_SITUACAO_APP", QStringLiteral("Situação no APP"), QStringLiteral("situacoesApp")), true);
    auto* app = new QWidget(p);
    auto* h = new QHBoxLayout(app);
    h->setContentsMargins(0, 0, 0, 0);
    btnAtualizarApp = new QPushButton(QStringLiteral("Atualizar no APP"), app);
    btnAtualizarApp->setObjectName(QStringLiteral("btnAtualizarApp"));
    btnExcluirApp = new QPushButton(QStringLiteral("Excluir no APP"), app);
    btnExcluirApp->setObjectName(QStringLiteral("btnExcluirApp"));
    connect(btnAtualizarApp, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnAtualizarAppClick(); }); });
    connect(btnExcluirApp, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnExcluirAppClick(); }); });
    h->addWidget(btnAtualizarApp);
    h->addWidget(btnExcluirApp);
    h->addStretch(1);
    linha(p, app, 0, 4);
    // The NF-e type by its name, beside the form's.
    if (DBGrid1)
        platform::ui::keepColumnOrder(DBGrid1, {QStringLiteral("DS_TP_PAGTO"), QStringLiteral("lkTipoPagtoNFe")});
    titulo("ST_USO_VENDEDOR", QStringLiteral("Uso nas Vendas"));
    titulo("ST_BLOQUEIO_COMERCIAL", QStringLiteral("Bloqueio no Comercial"));
    titulo("ST_MOSTRA_DUP_NA_NF", QStringLiteral("Mostrar Duplicatas"));
    titulo("ST_ENVIAR_EMAIL_AVISO_VENCTO", QStringLiteral("Enviar Aviso"));
    titulo("ST_PAGTO_GARANTIDO", QStringLiteral("Pagto Garantido"));
    titulo("ID_GRAVA_DT_EXTRATO", QStringLiteral("Data do Extrato"));
    if (dsPadrao) {
        connect(dsPadrao, &platform::db::DataSource::stateChanged, this, [this] { AtualizaFormaSistema(); });
        connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this] { AtualizaFormaSistema(); });
    }
    resize(900, 520);
}

void TfrmCadastroFormasPagamento::AtualizaFormaSistema()
{
    platform::db::DataSet* ds = dsPadrao ? dsPadrao->dataSet() : nullptr;
    const bool comLinha = ds && ds->active() && !ds->eof() && !ds->isEmpty();
    const bool sistema = comLinha && ds->state() != DataSetState::Insert && !ds->fieldByName(QStringLiteral("ID_TP_PAGTO")).isNull()
                         && ds->fieldByName(QStringLiteral("ID_TP_PAGTO")).asInteger() < 0;
    binder->setReadOnly(edDescricao, sistema);
    QPalette paleta = edDescricao->palette();
    paleta.setColor(QPalette::Base, sistema ? QColor(Qt::lightGray) : palette().color(QPalette::Base));
    edDescricao->setPalette(paleta);
    if (TfrmClassePrincipal* mw = principal())
        for (QToolButton* b : {mw->bttSalvar, mw->bttExcluir, mw->bttCancelar})
            if (b)
                b->setVisible(!sistema);
    const QString descricao = comLinha ? ds->fieldByName(QStringLiteral("DS_TP_PAGTO")).asString().trimmed() : QString();
    setWindowTitle(descricao.isEmpty() ? QStringLiteral("Formas de Pagamento") : QStringLiteral("Formas de Pagamento - ") + descricao);
    habilitaExcluirApp();
}

void TfrmCadastroFormasPagamento::habilitaExcluirApp()
{
    const platform::db::DataSet* ds = NomeDataSet;
    const QString situacao = ds && ds->active() && !ds->isEmpty()
                                 ? ds->fieldByName(QStringLiteral("ST_SITUACAO_APP")).asString().trimmed()
                                 : QString();
    shell::forms::habilitaPorDireito(btnExcluirApp, !situacao.isEmpty() && situacao != QLatin1String("E"));
}

// The row being typed is saved first; a save that is refused stops the call.
bool TfrmCadastroFormasPagamento::salvaEdicao()
{
    platform::db::DataSet* ds = NomeDataSet;
    auto editando = [ds] {
        return ds && ds->active() && (ds->state() == DataSetState::Edit || ds->state() == DataSetState::Insert);
    };
    if (!editando())
        return true;
    binder->commitAll();
    if (TfrmClassePrincipal* mw = principal())
        mw->bttSalvarClick();
    return !editando();
}

void TfrmCadastroFormasPagamento::acaoApp(void (*acao)(int))
{
    platform::db::DataSet* ds = NomeDataSet;
    if (!ds || !ds->active() || ds->isEmpty() || !salvaEdicao())
        return;
    const int id = ds->fieldByName(QStringLiteral("ID_TP_PAGTO")).asInteger();
    // The call writes its outcome in the row; the refresh shows it.
    auto mostra = [this, ds, id] {
        ds->refresh();
        ds->locate(QStringLiteral("ID_TP_PAGTO"), id);
        habilitaExcluirApp();
    };
    try {
        acao(id);
    } catch (const platform::SilentAbort&) {
        throw;
    } catch (...) {
        mostra();
        throw;
    }
    mostra();
}

void TfrmCadastroFormasPagamento::btnAtualizarAppClick() { acaoApp(finance::AtualizaFormaPagamentoApp); }

void TfrmCadastroFormasPagamento::btnExcluirAppClick() { acaoApp(finance::ExcluiFormaPagamentoApp); }

void TfrmCadastroFormasPagamento::FormShow()
{
    // The lists come again at every activation.
    encheListasNaAtivacao();
    TfrmCadastroFinanceiro::FormShow();
}

void TfrmCadastroFormasPagamento::FormActivate()
{
    TfrmCadastroFinanceiro::FormActivate();
    if (NomeDataSet)
        data::reabreCamposLista(*NomeDataSet, data::camposListaFormasPagamento());
    AtualizaFormaSistema();
}

namespace finance::forms {

void installCadastroFormasPagamento()
{
    shell::registerForm(QStringLiteral("TfrmCadastroFormasPagamento"),
                        [](QWidget* p) -> QWidget* { return new TfrmCadastroFormasPagamento(p); });
}

}  // namespace finance::forms

#include "finance/forms/UnCadastroFormasPagamento.h"

#include "data/UnDmDezeridi.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnClassePrincipal.h"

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
    extrato->addItem(QString(), QVariant());
    extrato->addItem(QStringLiteral("1.Não preencher"), 1);
    extrato->addItem(QStringLiteral("2.Igual à data da baixa"), 2);
    extrato->addItem(QStringLiteral("3.Usar Floating da C/C"), 3);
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
    // Pending: AtualizaFormaPagtoApp - sending and removing payment forms in the sales-force app is not built
    btnAtualizarApp = new QPushButton(QStringLiteral("Atualizar no APP"), app);
    btnAtualizarApp->setObjectName(QStringLiteral("btnAtualizarApp"));
    btnExcluirApp = new QPushButton(QStringLiteral("Excluir no APP"), app);
    btnExcluirApp->setObjectName(QStringLiteral("btnExcluirApp"));
    for (QPushButton* b : {btnAtualizarApp, btnExcluirApp})
        connect(b, &QPushButton::clicked, b, [] { shell::forms::AvisaRotinaIndisponivel(); });
    h->addWidget(btnAtualizarApp);
    h->addWidget(btnExcluirApp);
    h->addStretch(1);
    linha(p, app, 0, 4);
    titulo("ID_TP_PAGTO_NFE", QStringLiteral("Tipo de Pagamento"));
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
}

void TfrmCadastroFormasPagamento::FormShow()
{
    encheListas();
    TfrmCadastroFinanceiro::FormShow();
}

void TfrmCadastroFormasPagamento::FormActivate()
{
    TfrmCadastroFinanceiro::FormActivate();
    AtualizaFormaSistema();
}

namespace finance::forms {

void installCadastroFormasPagamento()
{
    shell::registerForm(QStringLiteral("TfrmCadastroFormasPagamento"),
                        [](QWidget* p) -> QWidget* { return new TfrmCadastroFormasPagamento(p); });
}

}  // namespace finance::forms

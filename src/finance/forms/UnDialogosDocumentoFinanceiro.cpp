/*
 * Four modal dialogs work on one financial document, known by its id: they split a part off it,
 * renegotiate its due date and charges, copy it, or divide it among cost centres. The constructors
 * build the widgets, fill the lists and connect the signals, while the finance functions read and
 * write the documents. The first three open through abre, which loads or checks the document
 * before showing anything and returns a flag set once the write has returned. The cost centre
 * dialog stays open across writes and reloads its shares after each one. The dlg helpers convert
 * between typed Brazilian text and values.
 */
#include "finance/forms/UnDialogosDocumentoFinanceiro.h"

#include "finance/forms/UnMovimentoFinanceiroTela.h"
#include "shared/UnSeleciona.h"

#include "finance/UnCadastrosContaMotivo.h"
#include "finance/UnDiasUteis.h"
#include "finance/UnDuplicaLancamento.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnDatas.h"
#include "shell/forms/Application.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

using platform::Decimal;

namespace {

// The dialogs' reads share the main connection's transaction, handed out by reference. The writing
// calls, such as finance::GravaRateio, are not given it.
platform::db::Transaction& dlgTransacao() { return shared::mainConnection().IBTransaction; }

// Serves amounts and percentages alike, always with two decimals: a share of 33,333 shows as
// 33,33.
QString dlgValor(Decimal v) { return v.rounded(2).toBrazilian(2, true); }

// A typed amount; empty reads 0, anything else that does not read is refused.
Decimal dlgLeValor(const QLineEdit* e, const QString& rotulo)
{
    const QString t = e->text().trimmed();
    if (t.isEmpty())
        return Decimal();
    const auto v = Decimal::parseBrazilian(t);
    // The refusal has to leave by an exception, because the return below dereferences v, which is
    // empty in this case.
    if (!v)
        platform::ui::refuse(QStringLiteral("Valor inválido em \"%1\": %2").arg(rotulo, t));
    // Rounded here so that the value used equals the one dlgValor would show: 10,128 typed counts
    // as 10,13.
    return v->rounded(2);
}

// The counterpart of dlgLeData: an invalid date stands for "no date" and becomes empty text, which
// reads back as an invalid date.
QString dlgData(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

// A typed date; empty gives an invalid date, anything else that does not read is refused.
QDate dlgLeData(const QLineEdit* e, const QString& rotulo)
{
    const QString t = e->text().trimmed();
    // A mask with nothing filled in also counts as empty: "  /  /    " is "/  /" once trimmed.
    if (t.isEmpty() || t == QLatin1String("//") || t == QLatin1String("/  /"))
        return {};
    const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    // Reached by incomplete text and by impossible dates alike, such as 31/02/2024, so a valid
    // result is a real calendar day.
    if (!d.isValid())
        platform::ui::refuse(QStringLiteral("Data inválida em \"%1\": %2").arg(rotulo, t));
    return d;
}

QLineEdit* dlgEdit(QWidget* pai, const char* nome, int largura = 120)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setMinimumWidth(largura);
    return e;
}

QLineEdit* dlgDataEdit(QWidget* pai, const char* nome)
{
    QLineEdit* e = dlgEdit(pai, nome, 110);
    e->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    // Ten characters are the whole of dd/MM/yyyy, the one form dlgLeData accepts.
    e->setMaxLength(10);
    return e;
}

QPushButton* dlgBotao(QWidget* pai, const QString& texto, const char* nome)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

// Label and editor on a row of the grid; the label names the editor.
QLabel* dlgLinha(QGridLayout* g, int linha, int coluna, const QString& rotulo, QWidget* editor)
{
    auto* l = new QLabel(rotulo);
    // With a buddy set, an & in the caption becomes a shortcut that puts the focus into the
    // editor. Label and editor take columns coluna and coluna + 1, which leaves the next column to
    // units, hints and search buttons.
    l->setBuddy(editor);
    g->addWidget(l, linha, coluna);
    g->addWidget(editor, linha, coluna + 1);
    return l;
}

void dlgEnche(QComboBox* combo, const QString& lista, const QString& vazio)
{
    combo->clear();
    // Index 0 is kept for "nothing chosen", with a null key. dlgPosiciona falls back on that index
    // and dlgChave recognizes that null, so the blank entry has to stay first.
    combo->addItem(vazio, QVariant());
    for (const finance::ItemEscolha& i : finance::itensLista(dlgTransacao(), lista))
        combo->addItem(i.texto, i.chave);
}

void dlgPosiciona(QComboBox* combo, int chave)
{
    // Key 0 means no choice and is not looked up; a key the list does not hold gives -1 from
    // findData and ends on the blank entry too. A list where 0 is a real key therefore needs its
    // own findData, as cbSituacao has.
    const int i = chave == 0 ? -1 : combo->findData(chave);
    combo->setCurrentIndex(i < 0 ? 0 : i);
}

// The key of the current entry, or nullopt for the blank one. The optional keeps "nothing chosen"
// apart from a real key 0; callers pick their own fallback with value_or or pass the optional on.
std::optional<int> dlgChave(const QComboBox* combo)
{
    const QVariant v = combo->currentData();
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toInt();
}

}  // namespace

// --- split ------------------------------------------------------------------------------------

TfrmParcelamentoMovimentoFinanceiro::TfrmParcelamentoMovimentoFinanceiro(int idFinanceiro, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmParcelamentoMovimentoFinanceiro"));
    setWindowTitle(QStringLiteral("Parcelamento de Movimento Financeiro"));
    auto* g = new QGridLayout(this);
    ceValorTotal = dlgEdit(this, "ceValorTotal");
    ceValorTotal->setReadOnly(true);
    ceValorParcial = dlgEdit(this, "ceValorParcial");
    dlgLinha(g, 0, 0, QStringLiteral("Valor Total"), ceValorTotal);
    dlgLinha(g, 1, 0, QStringLiteral("Valor da &Parcela"), ceValorParcial);

    auto* caixa = new QGroupBox(QStringLiteral("Detalhes do Pagamento"), this);
    // CarregaDocumentoOrigem finds this box by its object name to retitle it, so the name has to
    // be the same in both places.
    caixa->setObjectName(QStringLiteral("gbDetalhes"));
    auto* c = new QGridLayout(caixa);
    lkContaCorrente = new QComboBox(caixa);
    lkContaCorrente->setObjectName(QStringLiteral("lkContaCorrente"));
    lkContaCorrente->setMinimumContentsLength(24);
    lkFormaPagto = new QComboBox(caixa);
    lkFormaPagto->setObjectName(QStringLiteral("lkFormaPagto"));
    lkFormaPagto->setMinimumContentsLength(24);
    edtNumCheque = dlgEdit(caixa, "edtNumCheque");
    edtNumCheque->setMaxLength(12);
    edtCodigoBanco = dlgEdit(caixa, "edtCodigoBanco", 60);
    edtCodigoBanco->setMaxLength(3);
    deVencimento = dlgDataEdit(caixa, "deVencimento");
    deBaixa = dlgDataEdit(caixa, "deBaixa");
    lblConta_ = dlgLinha(c, 0, 0, QStringLiteral("Conta Débito"), lkContaCorrente);
    lblForma_ = dlgLinha(c, 1, 0, QStringLiteral("Forma de Pagto"), lkFormaPagto);
    lblCheque_ = dlgLinha(c, 2, 0, QStringLiteral("Nº Cheque"), edtNumCheque);
    lblBanco_ = dlgLinha(c, 3, 0, QStringLiteral("Código do Banco"), edtCodigoBanco);
    lblVencimento_ = dlgLinha(c, 4, 0, QStringLiteral("Vencimento"), deVencimento);
    lblBaixa_ = dlgLinha(c, 5, 0, QStringLiteral("Data do Pagamento"), deBaixa);
    auto* datas = new QGroupBox(QStringLiteral("Data da Baixa"), caixa);
    auto* d = new QVBoxLayout(datas);
    BitBtn6 = dlgBotao(datas, QStringLiteral("Pago/Recebido Hoje"), "BitBtn6");
    BitBtn7 = dlgBotao(datas, QStringLiteral("Pago/Recebido Ontem"), "BitBtn7");
    BitBtn15 = dlgBotao(datas, QStringLiteral("Pago/Recebido no Vencimento"), "BitBtn15");
    BitBtn16 = dlgBotao(datas, QStringLiteral("Cancelar Pagamento/Recebimento"), "BitBtn16");
    for (QPushButton* b : {BitBtn6, BitBtn7, BitBtn15, BitBtn16})
        d->addWidget(b);
    c->addWidget(datas, 0, 2, 6, 1);
    g->addWidget(caixa, 2, 0, 1, 2);

    auto* botoes = new QHBoxLayout;
    btnGerarParcela = dlgBotao(this, QStringLiteral("&Gerar Parcela"), "btnGerarParcela");
    btnGerarParcela->setDefault(true);
    btnSair = dlgBotao(this, QStringLiteral("&Fechar"), "btnSair");
    botoes->addStretch(1);
    botoes->addWidget(btnGerarParcela);
    botoes->addWidget(btnSair);
    g->addLayout(botoes, 3, 0, 1, 2);

    // The lists are filled before currentIndexChanged is connected below. Clearing and filling a
    // combo moves its index, which would otherwise run AjustaCamposPagamento before a document is
    // loaded.
    dlgEnche(lkContaCorrente, QStringLiteral("contas"), QStringLiteral("<NENHUMA>"));
    dlgEnche(lkFormaPagto, QStringLiteral("formasPagto"), QString());

    // An invalid date clears the field. BitBtn16 uses that on purpose with QDate(), and BitBtn15
    // gets the same effect when the due date is empty.
    auto poeBaixa = [this](const QDate& data) {
        deBaixa->setText(dlgData(data));
        HabilitaBotoesBaixa();
    };
    connect(BitBtn6, &QPushButton::clicked, this, [poeBaixa] { poeBaixa(shared::hoje()); });
    connect(BitBtn7, &QPushButton::clicked, this, [poeBaixa] { poeBaixa(shared::hoje().addDays(-1)); });
    connect(BitBtn15, &QPushButton::clicked, this, [this, poeBaixa] {
        shell::runGuarded([&] { poeBaixa(dlgLeData(deVencimento, QStringLiteral("Vencimento"))); });
    });
    connect(BitBtn16, &QPushButton::clicked, this, [poeBaixa] { poeBaixa(QDate()); });
    connect(deBaixa, &QLineEdit::textChanged, this, [this] { HabilitaBotoesBaixa(); });
    // Which payment fields show depends on the form of payment, so a change of the list rearranges
    // them at once.
    connect(lkFormaPagto, &QComboBox::currentIndexChanged, this, [this] { AjustaCamposPagamento(); });
    connect(btnGerarParcela, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { btnGerarParcelaClick(); }); });
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(ceValorParcial, lkContaCorrente);
    setTabOrder(lkContaCorrente, lkFormaPagto);
    setTabOrder(lkFormaPagto, edtNumCheque);
    setTabOrder(edtNumCheque, edtCodigoBanco);
    setTabOrder(edtCodigoBanco, deVencimento);
    setTabOrder(deVencimento, deBaixa);
    setTabOrder(deBaixa, btnGerarParcela);

    // Loaded last: dlgPosiciona can only select keys that the lists already hold, and the captions
    // it changes have to exist.
    CarregaDocumentoOrigem(idFinanceiro);
    ceValorParcial->setFocus();
}

// The result tells whether a part was generated, not how the dialog was closed: leaving with
// Fechar or Esc gives false. The document is read here for the refusal and once more by the
// constructor for the fields.
bool TfrmParcelamentoMovimentoFinanceiro::abre(int idFinanceiro, QWidget* parent)
{
    finance::CarregaDocumentoOrigem(dlgTransacao(), idFinanceiro);  // refuses before anything shows
    TfrmParcelamentoMovimentoFinanceiro dialogo(idFinanceiro, parent);
    platform::ui::execDialog(dialogo);
    return dialogo.gerou_;
}

void TfrmParcelamentoMovimentoFinanceiro::CarregaDocumentoOrigem(int idFinanceiro)
{
    const finance::DocumentoParcelamento d = finance::CarregaDocumentoOrigem(dlgTransacao(), idFinanceiro);
    iidFinanceiroDocOrigem = idFinanceiro;
    // Set before lkFormaPagto is positioned: a change of that list fires AjustaCamposPagamento,
    // which decides the visible fields from this type.
    iidTipoMovFinanc = d.tipoMov;
    ceValorTotal->setText(dlgValor(d.valorTotal));
    dlgPosiciona(lkContaCorrente, d.idConta);
    dlgPosiciona(lkFormaPagto, d.idTpPagto);
    edtNumCheque->setText(d.cheque);
    edtCodigoBanco->setText(d.banco);
    deVencimento->setText(dlgData(d.vencimento));
    deBaixa->setText(dlgData(d.baixa));
    const bool recebe = finance::recebimentoParcela(d.tipoMov);
    if (auto* caixa = findChild<QGroupBox*>(QStringLiteral("gbDetalhes")))
        caixa->setTitle(recebe ? QStringLiteral("Detalhes do Recebimento") : QStringLiteral("Detalhes do Pagamento"));
    // This caption also names the field when btnGerarParcelaClick refuses an unreadable date, so
    // the message says "Recebimento" or "Pagamento" as the screen does.
    lblBaixa_->setText(recebe ? QStringLiteral("Data do Recebimento") : QStringLiteral("Data do Pagamento"));
    lblConta_->setText(recebe ? QStringLiteral("Conta Crédito") : QStringLiteral("Conta Débito"));
    lblForma_->setText(recebe ? QStringLiteral("Forma de Recebto") : QStringLiteral("Forma de Pagto"));
    // Called by hand because positioning the list on the entry it already shows emits no signal,
    // for instance when the document has no form of payment.
    AjustaCamposPagamento();
}

void TfrmParcelamentoMovimentoFinanceiro::AjustaCamposPagamento()
{
    // The form of payment and the movement type together decide whether cheque, bank and due date
    // show; no form counts as 0. Each label is switched with its editor. Hiding leaves the text in
    // place, so a cheque number typed earlier is back when the form is chosen again.
    const finance::CamposPagamentoParcela c = finance::camposPagamentoParcela(dlgChave(lkFormaPagto).value_or(0), iidTipoMovFinanc);
    edtNumCheque->setVisible(c.cheque);
    lblCheque_->setVisible(c.cheque);
    edtCodigoBanco->setVisible(c.banco);
    lblBanco_->setVisible(c.banco);
    deVencimento->setVisible(c.vencimento);
    lblVencimento_->setVisible(c.vencimento);
    HabilitaBotoesBaixa();
}

void TfrmParcelamentoMovimentoFinanceiro::HabilitaBotoesBaixa()
{
    // The buttons exclude each other: with something in the field only the cancel button works,
    // without it only the three that set a date. Text that is not yet a full date, such as "12/",
    // already counts as filled.
    const bool comData = !deBaixa->text().trimmed().isEmpty();
    BitBtn16->setEnabled(comData);
    for (QPushButton* b : {BitBtn6, BitBtn7, BitBtn15})
        b->setEnabled(!comData);
}

bool TfrmParcelamentoMovimentoFinanceiro::btnGerarParcelaClick()
{
    // The fields are read before anything is written, so a refused amount or date leaves the
    // document untouched and the dialog open. An account or form left blank goes on as nullopt and
    // not as key 0.
    finance::DadosParcela d;
    d.valor = dlgLeValor(ceValorParcial, QStringLiteral("Valor da Parcela"));
    d.conta = dlgChave(lkContaCorrente);
    d.formaPagto = dlgChave(lkFormaPagto);
    d.cheque = edtNumCheque->text();
    d.banco = edtCodigoBanco->text();
    d.vencimento = dlgLeData(deVencimento, QStringLiteral("Vencimento"));
    d.baixa = dlgLeData(deBaixa, lblBaixa_->text());
    finance::GeraParcelaParcial(iidFinanceiroDocOrigem, d);
    // Set after GeraParcelaParcial has returned; an exception from it skips this line and abre
    // still answers false.
    gerou_ = true;
    platform::ui::showInfo(QStringLiteral("Parcelamento gerado com sucesso. Execute a ação 5 (Doc. Gerados) para consultar os "
                                                 "dados da parcela gerada."));
    accept();
    return true;
}

// --- renegotiation ----------------------------------------------------------------------------

TfrmRenegociacao::TfrmRenegociacao(const finance::DocumentoRenegociacao& doc, QWidget* parent) : QDialog(parent), doc_(doc)
{
    setObjectName(QStringLiteral("frmRenegociacao"));
    setWindowTitle(QStringLiteral("Renegociação"));
    // The date the delay is counted from. It starts as the document's due date, but btCopiarClick
    // can move it, so later code uses anterior_ and not doc_.vencimentoAnterior.
    anterior_ = doc.vencimentoAnterior;
    auto* raiz = new QGridLayout(this);

    auto* orig = new QGroupBox(QStringLiteral("Informações Originais"), this);
    auto* o = new QGridLayout(orig);
    edVenctoOriginal = dlgEdit(orig, "edVenctoOriginal", 110);
    edValorOriginal = dlgEdit(orig, "edValorOriginal");
    edPrazoOriginal = dlgEdit(orig, "edPrazoOriginal", 60);
    for (QLineEdit* e : {edVenctoOriginal, edValorOriginal, edPrazoOriginal})
        e->setReadOnly(true);
    dlgLinha(o, 0, 0, QStringLiteral("Vencto"), edVenctoOriginal);
    dlgLinha(o, 1, 0, QStringLiteral("Valor"), edValorOriginal);
    dlgLinha(o, 2, 0, QStringLiteral("Prazo"), edPrazoOriginal);
    o->addWidget(new QLabel(QStringLiteral("dias"), orig), 2, 2);
    auto* copiar = dlgBotao(orig, QStringLiteral("Copiar do Novo Vencto"), "btCopiar");
    o->addWidget(copiar, 3, 1);
    raiz->addWidget(orig, 0, 0);

    auto* novo = new QGroupBox(QStringLiteral("Informações Atualizadas"), this);
    auto* n = new QGridLayout(novo);
    dtInicio = dlgDataEdit(novo, "dtInicio");
    edPrazoNovo = dlgEdit(novo, "edPrazoNovo", 60);
    edAtraso = dlgEdit(novo, "edAtraso", 60);
    edPrazoNovo->setReadOnly(true);
    edAtraso->setReadOnly(true);
    lblDiaSemana = new QLabel(novo);
    lblDiaSemana->setObjectName(QStringLiteral("lblDiaSemana"));
    lblDiaSemana->setMinimumWidth(110);
    dlgLinha(n, 0, 0, QStringLiteral("&Novo Vencto"), dtInicio);
    dlgLinha(n, 1, 0, QStringLiteral("Prazo"), edPrazoNovo);
    n->addWidget(new QLabel(QStringLiteral("dias"), novo), 1, 2);
    dlgLinha(n, 2, 0, QStringLiteral("Atraso"), edAtraso);
    n->addWidget(new QLabel(QStringLiteral("dias"), novo), 2, 2);
    dlgLinha(n, 3, 0, QStringLiteral("Dia da Semana"), lblDiaSemana);
    auto* hoje = dlgBotao(novo, QStringLiteral("Vencto Hoje"), "btnVenctoHoje");
    auto* amanha = dlgBotao(novo, QStringLiteral("Vencto Amanhã"), "btnVenctoAmanha");
    auto* linhaDatas = new QHBoxLayout;
    linhaDatas->addWidget(hoje);
    linhaDatas->addWidget(amanha);
    n->addLayout(linhaDatas, 4, 0, 1, 3);
    raiz->addWidget(novo, 0, 1);

    auto* acr = new QGroupBox(QStringLiteral("Valor dos Acréscimos"), this);
    auto* a = new QGridLayout(acr);
    edComplementar = dlgEdit(acr, "edComplementar");
    edMulta = dlgEdit(acr, "edMulta");
    lblMulta = new QLabel(acr);
    lblMulta->setMinimumWidth(110);
    edMonetaria = dlgEdit(acr, "edMonetaria");
    edOutrosAcrescimos = dlgEdit(acr, "edOutrosAcrescimos");
    edVariacao = dlgEdit(acr, "edVariacao");
    edJuros = dlgEdit(acr, "edJuros");
    lblJuros = new QLabel(acr);
    lblJuros->setMinimumWidth(130);
    dlgLinha(a, 0, 0, QStringLiteral("Valor Complementar"), edComplementar);
    dlgLinha(a, 1, 0, QStringLiteral("Multa"), edMulta);
    a->addWidget(lblMulta, 1, 2);
    dlgLinha(a, 2, 0, QStringLiteral("Atualização Monetária"), edMonetaria);
    dlgLinha(a, 3, 0, QStringLiteral("Outros Acréscimos"), edOutrosAcrescimos);
    dlgLinha(a, 4, 0, QStringLiteral("Variação Cambial"), edVariacao);
    dlgLinha(a, 5, 0, QStringLiteral("Juros de Mora"), edJuros);
    a->addWidget(lblJuros, 5, 2);
    raiz->addWidget(acr, 1, 0);

    auto* ded = new QGroupBox(QStringLiteral("Valor das Deduções"), this);
    auto* dd = new QGridLayout(ded);
    edDesconto = dlgEdit(ded, "edDesconto");
    edAbatimento = dlgEdit(ded, "edAbatimento");
    edOutrasDeducoes = dlgEdit(ded, "edOutrasDeducoes");
    edRetencao = dlgEdit(ded, "edRetencao");
    // Shown for information: valores() does not read this field back, so the withholding is not
    // among the values saved from the edits.
    edRetencao->setReadOnly(true);
    dlgLinha(dd, 0, 0, QStringLiteral("Desconto"), edDesconto);
    dlgLinha(dd, 1, 0, QStringLiteral("Abatimento"), edAbatimento);
    dlgLinha(dd, 2, 0, QStringLiteral("Outras Deduções"), edOutrasDeducoes);
    dlgLinha(dd, 3, 0, QStringLiteral("Retenção de Impostos "), edRetencao);
    raiz->addWidget(ded, 1, 1);

    auto* atu = new QGroupBox(QStringLiteral("Valor Atualizado"), this);
    auto* t = new QGridLayout(atu);
    edValorAtualizado = dlgEdit(atu, "edValorAtualizado");
    edValorAtualizado->setReadOnly(true);
    cbSituacao = new QComboBox(atu);
    cbSituacao->setObjectName(QStringLiteral("cbSituacao"));
    cbSituacao->setMinimumContentsLength(24);
    Memo1 = new QPlainTextEdit(atu);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setMinimumHeight(60);
    // Otherwise Tab would insert a tab character into the notes, and the tab order set below would
    // never get from here to btnConfirmar.
    Memo1->setTabChangesFocus(true);
    lblStatus = dlgLinha(t, 0, 0, finance::recebimentoParcela(doc.tipoMov) ? QStringLiteral("Valor a Receber")
                                                                          : QStringLiteral("Valor a Pagar"),
                         edValorAtualizado);
    dlgLinha(t, 1, 0, QStringLiteral("Situação da Cobrança"), cbSituacao);
    dlgLinha(t, 2, 0, QStringLiteral("Observações"), Memo1);
    raiz->addWidget(atu, 2, 0, 1, 2);

    auto* botoes = new QHBoxLayout;
    btnConfirmar = dlgBotao(this, QStringLiteral("&Confirmar Renegociação"), "btnConfirmar");
    auto* cancelar = dlgBotao(this, QStringLiteral("C&ancelar"), "btnCancelar");
    botoes->addStretch(1);
    botoes->addWidget(btnConfirmar);
    botoes->addWidget(cancelar);
    raiz->addLayout(botoes, 3, 0, 1, 2);

    dlgEnche(cbSituacao, QStringLiteral("situacoesCobranca"), QString());
    // Situation 0 ("NORMAL") is a situation of its own, not the empty choice.
    if (const int i = cbSituacao->findData(doc.idSituacao); i >= 0)
        cbSituacao->setCurrentIndex(i);

    // Loading: the starting values, fine and interest 0,00, the new due date on the prior one.
    edVenctoOriginal->setText(dlgData(doc.vencimentoAnterior));
    edValorOriginal->setText(dlgValor(doc.principal));
    // The term is counted in days from the issue: issued on 01/03 and due on 31/03 gives 30.
    // Without one of the two dates the field stays empty.
    edPrazoOriginal->setText(doc.emissao.isValid() && doc.vencimentoAnterior.isValid()
                                 ? QString::number(doc.emissao.daysTo(doc.vencimentoAnterior))
                                 : QString());
    const finance::ValoresRenegociacao& v = doc.valores;
    edComplementar->setText(dlgValor(v.complementar));
    edMonetaria->setText(dlgValor(v.monetaria));
    edOutrosAcrescimos->setText(dlgValor(v.outrosAcrescimos));
    edVariacao->setText(dlgValor(v.variacaoCambial));
    edDesconto->setText(dlgValor(v.desconto));
    edAbatimento->setText(dlgValor(v.abatimento));
    edOutrasDeducoes->setText(dlgValor(v.outrasReducoes));
    edRetencao->setText(dlgValor(doc.retencao));
    edMulta->setText(dlgValor(Decimal()));
    edJuros->setText(dlgValor(Decimal()));
    dtInicio->setText(dlgData(doc.vencimentoAnterior));
    // Called by hand since no signal is connected yet. It fills the new term, the delay, the
    // weekday, the fine, the interest and the updated total from the date just set.
    dtInicioChange();

    // textEdited fires for typing and not for setText. Code that sets the date itself, like the
    // two buttons and dtInicioExit, therefore has to call dtInicioChange afterwards.
    connect(dtInicio, &QLineEdit::textEdited, this, [this] { shell::runGuarded([&] { dtInicioChange(); }); });
    connect(dtInicio, &QLineEdit::editingFinished, this, [this] { shell::runGuarded([&] { dtInicioExit(); }); });
    // The total follows when an amount is finished. At each keystroke a half-typed amount would be
    // refused, because PCalculaValorAtualizado reads all nine fields through dlgLeValor.
    for (QLineEdit* e : {edComplementar, edMulta, edMonetaria, edOutrosAcrescimos, edVariacao, edJuros, edDesconto, edAbatimento,
                         edOutrasDeducoes})
        connect(e, &QLineEdit::editingFinished, this, [this] { shell::runGuarded([&] { PCalculaValorAtualizado(); }); });
    connect(hoje, &QPushButton::clicked, this, [this] {
        dtInicio->setText(dlgData(shared::hoje()));
        shell::runGuarded([&] { dtInicioChange(); });
    });
    connect(amanha, &QPushButton::clicked, this, [this] {
        dtInicio->setText(dlgData(shared::hoje().addDays(1)));
        shell::runGuarded([&] { dtInicioChange(); });
    });
    connect(copiar, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { btCopiarClick(); }); });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { PGravaAlteracao(); }); });
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(dtInicio, edComplementar);
    setTabOrder(edComplementar, edMulta);
    setTabOrder(edMulta, edMonetaria);
    setTabOrder(edMonetaria, edOutrosAcrescimos);
    setTabOrder(edOutrosAcrescimos, edVariacao);
    setTabOrder(edVariacao, edJuros);
    setTabOrder(edJuros, edDesconto);
    setTabOrder(edDesconto, edAbatimento);
    setTabOrder(edAbatimento, edOutrasDeducoes);
    setTabOrder(edOutrasDeducoes, cbSituacao);
    setTabOrder(cbSituacao, Memo1);
    setTabOrder(Memo1, btnConfirmar);
    dtInicio->setFocus();
}

bool TfrmRenegociacao::abre(int idFinanceiro, QWidget* parent)
{
    // Read before the write below, so an exception here leaves nothing changed; doc holds the
    // document as it was before that write.
    const finance::DocumentoRenegociacao doc = finance::CarregaRenegociacao(dlgTransacao(), idFinanceiro);
    // The due date before the first renegotiation is kept before the dialog
    // opens, whether or not it is then confirmed.
    finance::GravaVencimentoOriginal(idFinanceiro);
    TfrmRenegociacao dialogo(doc, parent);
    platform::ui::execDialog(dialogo);
    return dialogo.gravou_;
}

finance::ValoresRenegociacao TfrmRenegociacao::valores() const
{
    // Reads the nine editable amounts, an empty one as 0,00. The first one that does not read is
    // refused by its caption, so neither the total nor the save works with a partial set.
    finance::ValoresRenegociacao v;
    v.complementar = dlgLeValor(edComplementar, QStringLiteral("Valor Complementar"));
    v.monetaria = dlgLeValor(edMonetaria, QStringLiteral("Atualização Monetária"));
    v.multa = dlgLeValor(edMulta, QStringLiteral("Multa"));
    v.juros = dlgLeValor(edJuros, QStringLiteral("Juros de Mora"));
    v.outrosAcrescimos = dlgLeValor(edOutrosAcrescimos, QStringLiteral("Outros Acréscimos"));
    v.variacaoCambial = dlgLeValor(edVariacao, QStringLiteral("Variação Cambial"));
    v.desconto = dlgLeValor(edDesconto, QStringLiteral("Desconto"));
    v.abatimento = dlgLeValor(edAbatimento, QStringLiteral("Abatimento"));
    v.outrasReducoes = dlgLeValor(edOutrasDeducoes, QStringLiteral("Outras Deduções"));
    return v;
}

void TfrmRenegociacao::dtInicioChange()
{
    // Parsed without a refusal because this runs at each keystroke, where "12/0" is normal. Until
    // the date is complete, the term, the delay and the weekday stay blank; the refusal is left to
    // dtInicioExit and the save.
    const QDate novo = QDate::fromString(dtInicio->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    const int atraso = finance::atrasoRenegociacao(anterior_, novo);
    // Term and delay start from different dates: the term from the issue, the delay from
    // anterior_. With an issue on 01/03 and a new date of 15/03 the term is 14 days.
    edPrazoNovo->setText(novo.isValid() && doc_.emissao.isValid() ? QString::number(doc_.emissao.daysTo(novo)) : QString());
    edAtraso->setText(novo.isValid() ? QString::number(atraso) : QString());
    // Fine and interest are calculated again from the principal and the document's rates, which
    // replaces amounts typed by hand. Manual corrections therefore have to come after the date.
    edMulta->setText(dlgValor(finance::multaRenegociacao(doc_.principal, doc_.poMulta, atraso)));
    edJuros->setText(dlgValor(finance::jurosRenegociacao(doc_.principal, doc_.poJuros, atraso)));
    // Has to follow the lines above: it takes the delay from the text of edAtraso and the fine and
    // interest from their edits.
    PCalculaValorAtualizado();
    const QString dia = novo.isValid() ? NomeDiaSemana(novo) : QString();
    lblDiaSemana->setText(dia);
    // Qt counts Monday as 1, so 6 and 7 are Saturday and Sunday, shown in red.
    lblDiaSemana->setStyleSheet(novo.isValid() && novo.dayOfWeek() >= 6 ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
}

void TfrmRenegociacao::dtInicioExit()
{
    // Once the field is left, an unreadable date is refused; an empty one is let through and
    // changes nothing.
    const QDate novo = dlgLeData(dtInicio, QStringLiteral("Novo Vencto"));
    if (!novo.isValid())
        return;
    const QDate util = AjustaVencimentoDiaUtil(dlgTransacao(), QString(), QStringLiteral("N"), novo);
    // Recalculates only when the date was moved to another day. Merely passing through the field
    // keeps a fine or interest typed by hand, which dtInicioChange would overwrite.
    if (util != novo) {
        dtInicio->setText(dlgData(util));
        dtInicioChange();
    }
}

void TfrmRenegociacao::PCalculaValorAtualizado()
{
    finance::ValoresRenegociacao v = valores();
    const int atraso = edAtraso->text().toInt();
    // Without at least one day of delay there is no fine: 15,00 typed with a delay of 0 goes back
    // to 0,00. Both v and the edit are reset, since v was read before. An empty delay converts to
    // 0 and takes the same path; the interest is left as typed.
    if (atraso < 1) {
        v.multa = Decimal();
        edMulta->setText(dlgValor(Decimal()));
    }
    edValorAtualizado->setText(dlgValor(finance::valorAtualizado(doc_, v)));
    lblMulta->setText(finance::rotuloMulta(v.multa, doc_.principal));
    lblJuros->setText(finance::rotuloJuros(v.juros, doc_.principal, atraso));
}

void TfrmRenegociacao::btCopiarClick()
{
    const QDate novo = dlgLeData(dtInicio, QStringLiteral("Novo Vencto"));
    if (!novo.isValid())
        return;
    // The typed date becomes the starting point of the delay, and PGravaAlteracao later passes it
    // on as the prior due date. The term is redone to match, and dtInicioChange then recalculates
    // delay, fine and interest from the new start.
    anterior_ = novo;
    edVenctoOriginal->setText(dlgData(novo));
    edPrazoOriginal->setText(doc_.emissao.isValid() ? QString::number(doc_.emissao.daysTo(novo)) : QString());
    dtInicioChange();
}

bool TfrmRenegociacao::PGravaAlteracao()
{
    // The edits are read again here, so what was typed last counts. The updated total on the
    // screen is not passed on; GravaRenegociacao gets the document and the separate amounts.
    finance::Renegociacao r;
    r.novoVencimento = dlgLeData(dtInicio, QStringLiteral("Novo Vencto"));
    r.vencimentoAnterior = anterior_;
    r.valores = valores();
    // The empty choice keeps the document's situation.
    r.idSituacao = dlgChave(cbSituacao).value_or(doc_.idSituacao);
    r.notas = Memo1->toPlainText();
    finance::GravaRenegociacao(doc_, r);
    // Set after the save has returned, so abre reports true just for a renegotiation that was
    // written.
    gravou_ = true;
    accept();
    return true;
}

// --- duplication ------------------------------------------------------------------------------

TfrmDuplicaLancamento::TfrmDuplicaLancamento(int idFinanceiro, QWidget* parent) : QDialog(parent), id_(idFinanceiro)
{
    setObjectName(QStringLiteral("frmDuplicaLancamento"));
    setWindowTitle(QStringLiteral("Copiar o Movimento Financeiro"));
    auto* g = new QGridLayout(this);
    auto* linhaCopias = new QHBoxLayout;
    seCopias = new QSpinBox(this);
    seCopias->setObjectName(QStringLiteral("seCopias"));
    seCopias->setRange(1, 99);
    auto* fazer = new QLabel(QStringLiteral("&Fazer"), this);
    fazer->setBuddy(seCopias);
    linhaCopias->addWidget(fazer);
    linhaCopias->addWidget(seCopias);
    linhaCopias->addWidget(new QLabel(QStringLiteral("cópias deste documento."), this));
    linhaCopias->addStretch(1);
    g->addLayout(linhaCopias, 0, 0, 1, 3);

    ckNumero = new QCheckBox(QStringLiteral("Incrementar o Número do Documento."), this);
    ckNumero->setObjectName(QStringLiteral("ckNumero"));
    g->addWidget(ckNumero, 1, 0, 1, 3);
    ckEmissao = new QCheckBox(QStringLiteral("Incrementar a data de Emissão em"), this);
    ckEmissao->setObjectName(QStringLiteral("ckEmissao"));
    seDiasEmissao = new QSpinBox(this);
    seDiasEmissao->setObjectName(QStringLiteral("seDiasEmissao"));
    seDiasEmissao->setRange(0, 999);
    // The day counts start at 30 and keep their number while disabled, so ticking the box brings
    // the last number back.
    seDiasEmissao->setValue(30);
    g->addWidget(ckEmissao, 2, 0);
    g->addWidget(seDiasEmissao, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("dias."), this), 2, 2);
    ckVencimento = new QCheckBox(QStringLiteral("Incrementar a data do Vencimento em"), this);
    ckVencimento->setObjectName(QStringLiteral("ckVencimento"));
    seDiasVencimento = new QSpinBox(this);
    seDiasVencimento->setObjectName(QStringLiteral("seDiasVencimento"));
    seDiasVencimento->setRange(0, 999);
    seDiasVencimento->setValue(30);
    g->addWidget(ckVencimento, 3, 0);
    g->addWidget(seDiasVencimento, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("dias."), this), 3, 2);
    ckMesmoDia = new QCheckBox(QStringLiteral("Usar o mesmo dia do mês nos vencimentos mensais"), this);
    ckMesmoDia->setObjectName(QStringLiteral("ckMesmoDia"));
    ckMesmoDia->setChecked(true);
    g->addWidget(ckMesmoDia, 4, 0, 1, 3);

    lkMotivo = new QComboBox(this);
    lkMotivo->setObjectName(QStringLiteral("lkMotivo"));
    lkMotivo->setMinimumContentsLength(30);
    dlgLinha(g, 5, 0, QStringLiteral("&Motivo do Movimento"), lkMotivo);
    lkPessoa = new QComboBox(this);
    lkPessoa->setObjectName(QStringLiteral("lkPessoa"));
    lkPessoa->setMinimumContentsLength(30);
    lblPessoa = dlgLinha(g, 6, 0, QStringLiteral("Credor/Devedor"), lkPessoa);
    btnPesquisaMotivo = dlgBotao(this, QStringLiteral("Pesquisar"), "btnPesquisaMotivo");
    btnPesquisaMotivo->setToolTip(QStringLiteral("Pesquisar o Motivo do Movimento"));
    btnPesquisaPessoa = dlgBotao(this, QStringLiteral("Pesquisar"), "btnPesquisaPessoa");
    btnPesquisaPessoa->setToolTip(QStringLiteral("Pesquisar o Credor/Devedor"));
    g->addWidget(btnPesquisaMotivo, 5, 2);
    g->addWidget(btnPesquisaPessoa, 6, 2);

    auto* perfil = new QGroupBox(QStringLiteral("Perfil da Cópia"), this);
    auto* p = new QHBoxLayout(perfil);
    rbNovaParcela = new QRadioButton(QStringLiteral("Nova Parcela"), perfil);
    rbNovaParcela->setObjectName(QStringLiteral("rbNovaParcela"));
    rbNovoDocumento = new QRadioButton(QStringLiteral("Novo Documento"), perfil);
    rbNovoDocumento->setObjectName(QStringLiteral("rbNovoDocumento"));
    rbMesmoDocumento = new QRadioButton(QStringLiteral("Mesmo Documento"), perfil);
    rbMesmoDocumento->setObjectName(QStringLiteral("rbMesmoDocumento"));
    for (QRadioButton* r : {rbNovaParcela, rbNovoDocumento, rbMesmoDocumento})
        p->addWidget(r);
    g->addWidget(perfil, 7, 0, 1, 3);
    pbCopias = new QProgressBar(this);
    pbCopias->setObjectName(QStringLiteral("pbCopias"));
    pbCopias->setVisible(false);
    g->addWidget(pbCopias, 8, 0, 1, 3);
    auto* botoes = new QHBoxLayout;
    btnGerar = dlgBotao(this, QStringLiteral("&Gerar Cópias"), "btnGerar");
    btnGerar->setDefault(true);
    auto* sair = dlgBotao(this, QStringLiteral("&Sair"), "btnSair");
    botoes->addStretch(1);
    botoes->addWidget(btnGerar);
    botoes->addWidget(sair);
    g->addLayout(botoes, 9, 0, 1, 3);

    dlgEnche(lkMotivo, QStringLiteral("motivos"), QStringLiteral("<Nenhum>"));
    dlgEnche(lkPessoa, QStringLiteral("pessoas"), QString());
    const finance::DadosCopia fonte = finance::DadosFonteCopia(dlgTransacao(), idFinanceiro);
    // The finance function picks the suggested motive from the one of the source document, so the
    // two may differ. The person is taken over unchanged.
    dlgPosiciona(lkMotivo, finance::motivoSugeridoCopia(dlgTransacao(), fonte.idMotivo));
    dlgPosiciona(lkPessoa, fonte.idPessoa);
    // The list's signal is connected further down, so the person's caption is set by hand for the
    // motive just positioned.
    motivoMudou();
    // setChecked emits toggled but not clicked, and the profiles hang on clicked; that is why
    // aplicaPerfil is called separately.
    rbNovaParcela->setChecked(true);
    aplicaPerfil(finance::PerfilCopia::NovaParcela);

    connect(ckEmissao, &QCheckBox::toggled, this, [this] { habilitaDias(); });
    connect(ckVencimento, &QCheckBox::toggled, this, [this] { habilitaDias(); });
    // clicked also fires on a button that is already selected, so clicking the current profile
    // again restores its boxes after manual changes.
    connect(rbNovaParcela, &QRadioButton::clicked, this, [this] { aplicaPerfil(finance::PerfilCopia::NovaParcela); });
    connect(rbNovoDocumento, &QRadioButton::clicked, this, [this] { aplicaPerfil(finance::PerfilCopia::NovoDocumento); });
    connect(rbMesmoDocumento, &QRadioButton::clicked, this, [this] { aplicaPerfil(finance::PerfilCopia::MesmoDocumento); });
    connect(lkMotivo, &QComboBox::currentIndexChanged, this, [this] { shell::runGuarded([&] { motivoMudou(); }); });
    connect(btnGerar, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { btnGerarClick(); }); });
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
    // The searches put the chosen record into the list, which takes the focus.
    connect(btnPesquisaMotivo, &QPushButton::clicked, this, [this] {
        shell::runGuarded([&] {
            // An id of 0 or less leaves the choice as it was. When the list moves, its signal runs
            // motivoMudou, so the person's caption follows the motive found.
            if (const int id = SelecionaMotivoFinanceiro(); id > 0) {
                dlgPosiciona(lkMotivo, id);
                lkMotivo->setFocus();
            }
        });
    });
    connect(btnPesquisaPessoa, &QPushButton::clicked, this, [this] {
        shell::runGuarded([&] {
            if (const int id = SelecionaPessoa(QStringLiteral("R")); id > 0) {
                dlgPosiciona(lkPessoa, id);
                lkPessoa->setFocus();
            }
        });
    });
    seCopias->setFocus();
}

void TfrmDuplicaLancamento::tomaEstadoFormulario(const QString& rotulo, bool pessoaLiberada, bool motivoLiberado)
{
    // Takes over the caption and the locks of the calling form. An empty caption keeps the one
    // motivoMudou set, and a later change of motive replaces either. Each search button is locked
    // together with its list, or a search could still change a locked choice.
    if (!rotulo.isEmpty())
        lblPessoa->setText(rotulo);
    lkPessoa->setEnabled(pessoaLiberada);
    btnPesquisaPessoa->setEnabled(pessoaLiberada);
    lkMotivo->setEnabled(motivoLiberado);
    btnPesquisaMotivo->setEnabled(motivoLiberado);
}

bool TfrmDuplicaLancamento::abre(int idFinanceiro, QWidget* parent, QString* rotuloPessoa)
{
    // Checks the document before the dialog is built, so a refusal by exception comes up without a
    // window behind it.
    finance::VerificaCopia(dlgTransacao(), idFinanceiro);
    TfrmDuplicaLancamento dialogo(idFinanceiro, parent);
    // Other parents, or none, are accepted: the dialog then keeps its own caption and leaves both
    // lists enabled.
    if (auto* tela = qobject_cast<TfrmMovimentoFinanceiro*>(parent)) {
        QString rotulo;
        // The caption is found through the label whose buddy is the person list. If no label has
        // that buddy, rotulo stays empty and tomaEstadoFormulario ignores it.
        for (QLabel* l : tela->findChildren<QLabel*>())
            if (l->buddy() == tela->lkCredorDevedor)
                rotulo = l->text();
        dialogo.tomaEstadoFormulario(rotulo, tela->lkCredorDevedor->isEnabled(), tela->lkMotivo->isEnabled());
    }
    platform::ui::execDialog(dialogo);
    // The optional output gets the final caption even when the dialog was cancelled, so the caller
    // must look at the return value to know whether copies exist.
    if (rotuloPessoa)
        *rotuloPessoa = dialogo.lblPessoa->text();
    return dialogo.gerou_;
}

void TfrmDuplicaLancamento::habilitaDias()
{
    seDiasEmissao->setEnabled(ckEmissao->isChecked());
    seDiasVencimento->setEnabled(ckVencimento->isChecked());
}

void TfrmDuplicaLancamento::aplicaPerfil(finance::PerfilCopia perfil)
{
    // A profile is just a preset: it sets the three boxes through a scratch OpcoesCopia and leaves
    // the day counts and ckMesmoDia alone. btnGerarClick reads the boxes and not the radio
    // buttons, so changes made after choosing a profile count.
    finance::OpcoesCopia o;
    finance::aplicaPerfilCopia(o, perfil);
    ckNumero->setChecked(o.incrementaNumero);
    ckEmissao->setChecked(o.incrementaEmissao);
    ckVencimento->setChecked(o.incrementaVencimento);
    // Needed besides the toggled signals, which stay silent for a box that already had the wanted
    // state, as on the first call with unticked boxes.
    habilitaDias();
}

void TfrmDuplicaLancamento::motivoMudou()
{
    // What the person is called depends on the motive, with 0 standing for none. This overwrites a
    // caption taken over from the calling form.
    lblPessoa->setText(finance::rotuloPessoaMotivo(dlgTransacao(), dlgChave(lkMotivo).value_or(0)));
}

bool TfrmDuplicaLancamento::btnGerarClick()
{
    // Each day count is passed together with the flag of its box, even when the box is off. A
    // blank motive or person goes on as 0.
    finance::OpcoesCopia o;
    o.copias = seCopias->value();
    o.incrementaNumero = ckNumero->isChecked();
    o.incrementaEmissao = ckEmissao->isChecked();
    o.diasEmissao = seDiasEmissao->value();
    o.incrementaVencimento = ckVencimento->isChecked();
    o.diasVencimento = seDiasVencimento->value();
    o.mesmoDia = ckMesmoDia->isChecked();
    o.idMotivo = dlgChave(lkMotivo).value_or(0);
    o.idPessoa = dlgChave(lkPessoa).value_or(0);
    // The range ends at the number of copies, so with 3 copies the bar is full once the callback
    // reports 3.
    pbCopias->setRange(0, o.copias);
    pbCopias->setValue(0);
    pbCopias->setVisible(true);
    try {
        finance::GeraCopias(id_, o, [this](int i) { pbCopias->setValue(i); });
    } catch (const platform::SilentAbort&) {
        // Handled ahead of the general case and passed on as it is, so a silent abort does not
        // turn into the error message below. The bar is hidden in both cases because the dialog
        // stays open.
        pbCopias->setVisible(false);
        throw;
    } catch (const std::exception& e) {
        pbCopias->setVisible(false);
        // This has to leave by an exception as well: returning normally would run on to gerou_ and
        // the success message after a failed generation.
        platform::ui::refuse(QStringLiteral("Problemas na geração do Documento!\n") + QString::fromUtf8(e.what()),
                             platform::ui::Icon::Error);
    }
    gerou_ = true;
    platform::ui::showInfo(QStringLiteral("Documento Duplicado com Sucesso!"));
    accept();
    return true;
}

// --- cost centres of a document ---------------------------------------------------------------

TfrmCentrosCusto_MovFinanceiro::TfrmCentrosCusto_MovFinanceiro(int idFinanceiro, bool somenteLeitura, QWidget* parent)
    : QDialog(parent), id_(idFinanceiro)
{
    setObjectName(QStringLiteral("frmCentrosCusto_MovFinanceiro"));
    setWindowTitle(QStringLiteral("Centros de Custo do Movimento Financeiro"));
    auto* g = new QGridLayout(this);
    grade = new QTableWidget(0, 3, this);
    grade->setObjectName(QStringLiteral("grade"));
    grade->setHorizontalHeaderLabels({QStringLiteral("Centro de Custo"), QStringLiteral("Valor do rateio"), QStringLiteral("Porcentagem")});
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grade->setMinimumSize(520, 200);
    g->addWidget(grade, 0, 0, 1, 4);
    lkCentroCusto = new QComboBox(this);
    lkCentroCusto->setObjectName(QStringLiteral("lkCentroCusto"));
    lkCentroCusto->setMinimumContentsLength(30);
    edValor = dlgEdit(this, "edValor");
    edPercentual = dlgEdit(this, "edPercentual");
    dlgLinha(g, 1, 0, QStringLiteral("Centro de Custo"), lkCentroCusto);
    dlgLinha(g, 2, 0, QStringLiteral("Valor"), edValor);
    dlgLinha(g, 3, 0, QStringLiteral("Porcentagem de Rateio"), edPercentual);
    lblValorTotal = new QLabel(this);
    lblValorTotal->setObjectName(QStringLiteral("lblValorTotal"));
    lblValorTotal->setMinimumWidth(120);
    lblPercentualTotal = new QLabel(this);
    lblPercentualTotal->setObjectName(QStringLiteral("lblPercentualTotal"));
    lblPercentualTotal->setMinimumWidth(80);
    g->addWidget(new QLabel(QStringLiteral("Valor Total:"), this), 2, 2);
    g->addWidget(lblValorTotal, 2, 3);
    g->addWidget(new QLabel(QStringLiteral("Porcentagem Total:"), this), 3, 2);
    g->addWidget(lblPercentualTotal, 3, 3);
    auto* botoes = new QHBoxLayout;
    btnIncluir = dlgBotao(this, QStringLiteral("&Incluir"), "btnIncluir");
    btnSalvar = dlgBotao(this, QStringLiteral("&Salvar"), "btnSalvar");
    btnExcluir = dlgBotao(this, QStringLiteral("&Excluir"), "btnExcluir");
    btnFechar = dlgBotao(this, QStringLiteral("&Fechar"), "btnFechar");
    for (QPushButton* b : {btnIncluir, btnSalvar, btnExcluir})
        botoes->addWidget(b);
    botoes->addStretch(1);
    botoes->addWidget(btnFechar);
    g->addLayout(botoes, 4, 0, 1, 4);

    dlgEnche(lkCentroCusto, QStringLiteral("centrosCusto"), QString());
    // In read-only use the grid is disabled along with the editors, and only Fechar stays
    // available.
    for (QWidget* w : std::initializer_list<QWidget*>{lkCentroCusto, edValor, edPercentual, btnIncluir, btnSalvar, btnExcluir, grade})
        w->setEnabled(!somenteLeitura);

    connect(grade, &QTableWidget::currentCellChanged, this, [this](int linha) {
        // The row number doubles as the index into rateios_, so the grid must keep the order in
        // which carrega filled it. The row is -1 when no cell is current. Choosing another row
        // shows its stored values and drops edits that were not saved.
        if (linha >= 0 && size_t(linha) < rateios_.size()) {
            atual_ = rateios_[size_t(linha)].id;
            editando_ = false;
            mostraAtual();
        }
    });
    connect(edPercentual, &QLineEdit::editingFinished, this, [this] { shell::runGuarded([&] { percentualSaiu(); }); });
    connect(edValor, &QLineEdit::editingFinished, this, [this] { shell::runGuarded([&] { valorSaiu(); }); });
    // Only the user's typing emits textEdited, and activated likewise needs a choice by the user.
    // The setText calls in mostraAtual therefore do not mark the share as edited.
    connect(edPercentual, &QLineEdit::textEdited, this, [this] { editando_ = true; });
    connect(edValor, &QLineEdit::textEdited, this, [this] { editando_ = true; });
    connect(lkCentroCusto, &QComboBox::activated, this, [this] { editando_ = true; });
    connect(btnIncluir, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { btnIncluirClick(); }); });
    connect(btnSalvar, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { btnSalvarClick(); }); });
    connect(btnExcluir, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { btnExcluirClick(); }); });
    connect(btnFechar, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { btnFecharClick(); }); });
    carrega();
}

void TfrmCentrosCusto_MovFinanceiro::carrega()
{
    // Document total and shares are read again on each load, so after a write the screen shows
    // what was stored and not what was typed.
    total_ = finance::TotalRateioDocumento(dlgTransacao(), id_);
    rateios_ = finance::RateiosDocumento(dlgTransacao(), id_);
    // Changing the row count can move the current cell. Unblocked, that would run the handler in
    // the middle of the refill and replace atual_, for instance the id btnSalvarClick has just
    // received. The former blocking state is put back after the loop.
    const bool antes = grade->blockSignals(true);
    grade->setRowCount(int(rateios_.size()));
    Decimal valores, percentuais;
    for (size_t i = 0; i < rateios_.size(); ++i) {
        const finance::RateioCentroCusto& r = rateios_[i];
        grade->setItem(int(i), 0, new QTableWidgetItem(r.nomeCentroCusto));
        auto* v = new QTableWidgetItem(dlgValor(r.valor));
        v->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grade->setItem(int(i), 1, v);
        auto* p = new QTableWidgetItem(dlgValor(r.percentual));
        p->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grade->setItem(int(i), 2, p);
        valores += r.valor;
        percentuais += r.percentual;
    }
    grade->blockSignals(antes);
    lblValorTotal->setText(dlgValor(valores));
    lblPercentualTotal->setText(dlgValor(percentuais));
    // Blue means that the shares add up to the document's total at two decimals, red that they do
    // not.
    lblValorTotal->setStyleSheet(valores == total_.total.rounded(2) ? QStringLiteral("color: blue;") : QStringLiteral("color: red;"));
    // The sum has to be exactly 100: three shares of 33,33 give 99,99 and stay red, while 33,33 +
    // 33,33 + 33,34 turns blue.
    lblPercentualTotal->setStyleSheet(percentuais == Decimal(100) ? QStringLiteral("color: blue;") : QStringLiteral("color: red;"));
    // The first share is chosen only when none is current and nothing is being edited; after a
    // save, atual_ keeps the saved one. The id is set directly because setCurrentCell emits
    // nothing if the first cell is already current.
    if (!rateios_.empty() && atual_ == 0 && !editando_) {
        atual_ = rateios_.front().id;
        grade->setCurrentCell(0, 0);
    }
    mostraAtual();
}

void TfrmCentrosCusto_MovFinanceiro::mostraAtual()
{
    // Looks the current share up by id, not by row, so it still works after a reload changes the
    // order. Without a match, as with id 0, the editors keep their text.
    for (const finance::RateioCentroCusto& r : rateios_)
        if (r.id == atual_) {
            dlgPosiciona(lkCentroCusto, r.idCentroCusto);
            edValor->setText(dlgValor(r.valor));
            edPercentual->setText(dlgValor(r.percentual));
            return;
        }
}

void TfrmCentrosCusto_MovFinanceiro::btnIncluirClick()
{
    // A share still being edited is saved first. If that save is refused, its exception ends this
    // method too and the typed data stays; if it succeeds, the proposal below already counts the
    // saved share.
    if (editando_)
        btnSalvarClick();
    const finance::RateioCentroCusto novo = finance::propostaRateio(rateios_, total_.total);
    // Id 0 marks a share that is not stored yet. It counts as edited from the start, so Salvar and
    // Fechar handle the proposal as pending even if the user changes nothing.
    atual_ = 0;
    editando_ = true;
    dlgPosiciona(lkCentroCusto, 0);
    edValor->setText(dlgValor(novo.valor));
    edPercentual->setText(dlgValor(novo.percentual));
    lkCentroCusto->setFocus();
}

void TfrmCentrosCusto_MovFinanceiro::btnSalvarClick()
{
    // Nothing pending means nothing to write: a share that was only looked at is not saved again.
    if (!editando_)
        return;
    finance::RateioCentroCusto r;
    r.id = atual_;
    r.idCentroCusto = dlgChave(lkCentroCusto).value_or(0);
    r.valor = dlgLeValor(edValor, QStringLiteral("Valor"));
    r.percentual = dlgLeValor(edPercentual, QStringLiteral("Porcentagem de Rateio"));
    // Emptiness is tested on the text, because dlgLeValor gives 0 for an empty field. A typed 0,00
    // passes this check, a blank field does not.
    if (r.idCentroCusto == 0 || edValor->text().trimmed().isEmpty() || edPercentual->text().trimmed().isEmpty()) {
        const int resposta = platform::ui::messageBox(QStringLiteral("Todos os Campos são Obrigatórios\nÉ preciso informar os outros dados"),
                                                      platform::ui::Icon::Question, platform::ui::Ok | platform::ui::Cancel);
        // Ok keeps the typed data so the user can complete it. Another answer gives the edit up
        // and brings the stored share back.
        if (resposta != platform::ui::Ok) {
            editando_ = false;
            mostraAtual();
        }
        // Thrown after either answer, so that btnIncluirClick and btnFecharClick, which call this
        // method first, stop as well instead of going on without the save.
        throw platform::SilentAbort();
    }
    // The returned id becomes the current one, which turns a new share with id 0 into a stored
    // one; a second save then updates it by that id. If the write throws, editando_ stays true and
    // the data is still pending.
    atual_ = finance::GravaRateio(id_, r);
    editando_ = false;
    carrega();
}

void TfrmCentrosCusto_MovFinanceiro::btnExcluirClick()
{
    // A proposal that was never saved has id 0, so there is no stored share to delete.
    if (rateios_.empty() || atual_ == 0)
        return;
    finance::ExcluiRateio(atual_);
    // With the id at 0 and no edit pending, carrega moves on to the first remaining share;
    // otherwise atual_ would still name the deleted one.
    atual_ = 0;
    editando_ = false;
    carrega();
}

void TfrmCentrosCusto_MovFinanceiro::btnFecharClick()
{
    // The pending share goes first, since the check below is given the document's id and the
    // transaction, not the values on the screen.
    if (editando_)
        btnSalvarClick();
    // A refusal by exception skips accept, so the dialog stays open for the shares to be
    // corrected.
    finance::ConfereTotalRateio(dlgTransacao(), id_);
    accept();
}

void TfrmCentrosCusto_MovFinanceiro::percentualSaiu()
{
    // Only an edited share is recalculated. The two fields are derived from each other and rounded
    // to two decimals, so converting on a mere visit could shift a stored amount. setText emits no
    // editingFinished, which keeps this handler and valorSaiu from setting each other off.
    if (!editando_)
        return;
    edValor->setText(dlgValor(finance::valorDoPercentual(total_.total, dlgLeValor(edPercentual, QStringLiteral("Porcentagem de Rateio")))));
}

void TfrmCentrosCusto_MovFinanceiro::valorSaiu()
{
    // The mirror of percentualSaiu: while editing, the field left last decides the other one.
    if (!editando_)
        return;
    edPercentual->setText(dlgValor(finance::percentualDoValor(total_.total, dlgLeValor(edValor, QStringLiteral("Valor")))));
}

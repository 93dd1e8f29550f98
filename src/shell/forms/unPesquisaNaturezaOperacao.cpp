/*
 * Searches the natures of operation by the filters the user fills in and keeps the key of the
 * chosen row. The constructor builds the filters on top of TfrmPesquisaRegistro, reabreListas
 * fills four of the combo boxes from the database, and montaSql turns the state of the controls
 * into the query. Confirmar, also reached by a double click on a result, stores the key in
 * it_iidNatOperacao and closes. Several steps rely on positions: the order of the combo entries
 * and check boxes must match the shell types they are turned into.
 */
#include "shell/forms/unPesquisaNaturezaOperacao.h"

#include "shared/MainConnection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QValidator>

namespace {
// Turns the text into capitals as it is typed and refuses nothing: validate rewrites the input in
// place, so "ab1" becomes "AB1", and the edit takes the changed text.
class MaiusculasNatureza : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

// The position of each caption is its index in FiltroNatureza::tipos, so a caption moved here
// would make its check box filter by another type.
const char16_t* const kTipos[shell::QtdeTiposOperacao] = {
    u"Compra", u"Devolução", u"Retorno", u"Venda", u"Perda", u"Remessa", u"Bonificação", u"Doação",
    u"Serviço Requisitado", u"Serviço Prestado", u"Transporte", u"Venda no Atacado"};
}  // namespace

TfrmPesquisaNaturezaOperacao::TfrmPesquisaNaturezaOperacao(QWidget* parent)
    : TfrmPesquisaRegistro(QStringLiteral("Pesquisa de Natureza de Operação"),
                           {{QStringLiteral("CD_INTERNO"), QStringLiteral("Código Interno")},
                            {QStringLiteral("NM_NATUREZA_INTERNO"), QStringLiteral("Descrição Interna")},
                            {QStringLiteral("DS_CLASSE_OPERACAO"), QStringLiteral("Classe de Operação")}},
                           QStringLiteral("ID_NAT_OPERACAO"), parent)
{
    setObjectName(QStringLiteral("frmPesquisaNaturezaOperacao"));
    formatoQtde_ = QStringLiteral("#,###,##0");
    edtCodigoInterno = new QLineEdit(this);
    edtCodigoInterno->setMaxLength(5);
    // The edit does not take ownership of a validator, so the edit is also made its parent and
    // frees it.
    edtCodigoInterno->setValidator(new MaiusculasNatureza(edtCodigoInterno));
    edtCfop = new QLineEdit(this);
    edtCfop->setMaxLength(4);
    // Only digits can be typed; any other key, Backspace included, is refused.
    edtCfop->installEventFilter(this);
    cbGrupoCfop = new QComboBox(this);
    // montaSql reads this list by position and by text: entries 0 and 1 are the special cases, and
    // every later entry must begin with its CFOP digit.
    cbGrupoCfop->addItems({QStringLiteral("<Todos>"), QStringLiteral("<Sem CFOP>"),
                           QStringLiteral("1. Entrada Dentro do Estado"), QStringLiteral("2. Entrada Fora do Estado"),
                           QStringLiteral("3. Entrada Exterior - Importação"), QStringLiteral("5. Saída Dentro do Estado"),
                           QStringLiteral("6. Saída Fora do Estado"), QStringLiteral("7. Saída Exterior - Exportação")});
    edtDescricaoInterna = new QLineEdit(this);
    lcModeloDocFiscal = new QComboBox(this);
    lcTpDocIss = new QComboBox(this);
    lcTpMovEstoque = new QComboBox(this);
    lcClasseOperacao = new QComboBox(this);
    filtros()->addRow(QStringLiteral("Código Interno"), edtCodigoInterno);
    filtros()->addRow(QStringLiteral("CFOP"), edtCfop);
    filtros()->addRow(QStringLiteral("Grupo de CFOP"), cbGrupoCfop);
    filtros()->addRow(QStringLiteral("Descrição Interna"), edtDescricaoInterna);
    filtros()->addRow(QStringLiteral("Modelo Documento Fiscal"), lcModeloDocFiscal);
    filtros()->addRow(QStringLiteral("Tipo de Documento p/ ISS"), lcTpDocIss);
    filtros()->addRow(QStringLiteral("Tipo de Movimento de Estoque"), lcTpMovEstoque);
    filtros()->addRow(QStringLiteral("Classe de Operação"), lcClasseOperacao);
    auto* gbTipos = new QGroupBox(QStringLiteral("Tipos de Operação"), this);
    auto* grade = new QGridLayout(gbTipos);
    // Four boxes to a row: t = 5, "Remessa", lands in row 1, column 1.
    for (int t = 0; t < shell::QtdeTiposOperacao; ++t) {
        ckbTipos[size_t(t)] = new QCheckBox(QString::fromUtf16(kTipos[t]), gbTipos);
        grade->addWidget(ckbTipos[size_t(t)], t / 4, t % 4);
    }
    filtros()->addRow(gbTipos);
    ckbInativas = new QCheckBox(QStringLiteral("Incluir as naturezas de operação inativas"), this);
    filtros()->addRow(ckbInativas);
    cbOrdenacao = new QComboBox(this);
    cbOrdenacao->addItems(
        {QStringLiteral("Código Interno"), QStringLiteral("Descrição Interna"), QStringLiteral("Classe de Operação")});
    filtros()->addRow(QStringLiteral("Ordenação"), cbOrdenacao);
    // The activated signal comes only from the user's choice, not from setCurrentIndex, so
    // NovaPesquisa can reset the order without starting a search.
    connect(cbOrdenacao, &QComboBox::activated, this, [this] { Pesquisar(); });
    connect(grdResultado, &QTableWidget::cellDoubleClicked, this, [this] { Confirmar(); });
}

bool TfrmPesquisaNaturezaOperacao::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true swallows the key before the edit sees it. Keys without printable text, such
    // as the arrows and Tab, fall through to the base class; Backspace has no printable text
    // either, hence its own test.
    if (watched == edtCfop && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (text.size() == 1 && text.at(0).isPrint() && !text.at(0).isDigit())
            return true;
        if (key->key() == Qt::Key_Backspace)
            return true;
    }
    return TfrmPesquisaRegistro::eventFilter(watched, event);
}

platform::db::Transaction* TfrmPesquisaNaturezaOperacao::transacao()
{
    // The transaction belongs to the shared main connection; the caller gets a pointer to it and
    // must not delete it.
    return &shared::mainConnection().IBTransaction;
}

void TfrmPesquisaNaturezaOperacao::reabreListas()
{
    preencheLista(lcModeloDocFiscal, shell::SqlListaPesquisa(shell::ListaPesquisa::ModelosDocFiscal));
    preencheLista(lcTpDocIss, shell::SqlListaPesquisa(shell::ListaPesquisa::TiposDocIss));
    preencheLista(lcTpMovEstoque, shell::SqlListaPesquisa(shell::ListaPesquisa::TiposMovEstoque));
    preencheLista(lcClasseOperacao, shell::SqlListaPesquisa(shell::ListaPesquisa::ClassesOperacao));
}

shell::PesquisaSql TfrmPesquisaNaturezaOperacao::montaSql()
{
    shell::FiltroNatureza f;
    f.codigoInterno = edtCodigoInterno->text();
    f.cfop = edtCfop->text();
    const int grupo = cbGrupoCfop->currentIndex();
    if (grupo == 1) {
        f.grupoCfop = shell::GrupoCfop::SemCfop;
    } else if (grupo > 1) {
        f.grupoCfop = shell::GrupoCfop::Digito;
        // The digit comes from the text because the positions skip 4: entry 4 gives '3' while
        // entry 5 gives '5'.
        f.digitoCfop = cbGrupoCfop->currentText().at(0);
    }
    f.descricaoInterna = edtDescricaoInterna->text();
    f.idModeloDocFiscal = chaveLista(lcModeloDocFiscal);
    f.idTpDocIss = chaveLista(lcTpDocIss);
    f.idTpMovEstoque = chaveLista(lcTpMovEstoque);
    f.idClasseOperacao = chaveLista(lcClasseOperacao);
    for (int t = 0; t < shell::QtdeTiposOperacao; ++t)
        f.tipos[t] = ckbTipos[size_t(t)]->isChecked();
    f.incluirInativas = ckbInativas->isChecked();
    // The position is cast straight to the enum, so the entries of cbOrdenacao must keep the order
    // of shell::OrdemNatureza.
    f.ordem = shell::OrdemNatureza(cbOrdenacao->currentIndex());
    return shell::SqlPesquisaNatureza(f);
}

void TfrmPesquisaNaturezaOperacao::NovaPesquisa()
{
    for (QLineEdit* e : {edtCodigoInterno, edtCfop, edtDescricaoInterna})
        e->clear();
    for (QComboBox* c : {lcModeloDocFiscal, lcTpDocIss, lcTpMovEstoque, lcClasseOperacao, cbGrupoCfop, cbOrdenacao})
        c->setCurrentIndex(0);
    for (QCheckBox* c : ckbTipos)
        c->setChecked(false);
    ckbInativas->setChecked(false);
    limpaResultado();
    edtCodigoInterno->setFocus();
}

// Confirming before a search searches first; nothing found chooses nothing.
void TfrmPesquisaNaturezaOperacao::Confirmar()
{
    // Pesquisar runs only when there are no results yet; with rows already listed, the current one
    // is taken without querying again.
    if (quantidade() == 0 && !Pesquisar())
        return;
    // The key is read from the current row and stored before the form closes.
    it_iidNatOperacao = chaveAtual();
    fecha();
}

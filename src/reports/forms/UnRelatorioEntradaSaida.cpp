/*
 * Prints the commercial operations report and runs the dialog that asks for it. The dialog turns
 * its controls into a selection and a set of print options; Carrega takes both, opens the document
 * list, builds the bands and leaves the three summary layouts to read their rows when they start.
 * Lista streams the documents in blocks and has carregaBloco fetch each block's sub-details, which
 * the bands look up by document id. Grand totals add up while the detail band prints, so they
 * belong to the pass being laid out. The workbook export starts from the same selection but uses
 * none of these bands.
 */
#include "reports/forms/UnRelatorioEntradaSaida.h"
#include "shared/UnDatas.h"

#include "data/UndmLookUp.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Sql.h"
#include "platform/ui/ReportPreview.h"
#include "platform/workbook/Workbook.h"
#include "reports/UnPlanilhaOperacoes.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnMsg.h"
#include "shared/UnLog.h"
#include "shared/UnNumeros.h"
#include "shared/UnSeleciona.h"
#include "shared/UnTexto.h"
#include "shell/forms/Application.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <deque>
#include <optional>

using namespace platform::report;
using platform::Decimal;
using reports::DetalheOperacoes;
using reports::forms::ImpressaoOperacoes;

namespace {

const QString kRelOpSemDados = QStringLiteral("Não existem dados que atendam as condições para geração deste relatório.");
const QString kRelOpValor = QStringLiteral("#,###,##0.00");

// A CNPJ or CPF with the mask of the person's type; the digits as stored
// when they do not fill it.
QString relOpMascaraDocumento(const QString& tipo, const QString& numero)
{
    // Punctuation already in the stored number is dropped before the mask goes on. Letters are
    // kept and count towards the length, so a number with letters in it can still fill the mask.
    QString digitos;
    for (const QChar c : numero)
        if (c.isLetterOrNumber())
            digitos += c;
    // Whatever is not "J" is treated as a CPF, a blank type included.
    const bool juridica = tipo == QLatin1String("J");
    const QString mascara = juridica ? QStringLiteral("00.000.000/0000-00") : QStringLiteral("000.000.000-00");
    // Must equal the number of zeros in the mask chosen above, since the loop below takes one
    // character per zero: 2+3+3+4+2 = 14 for the CNPJ, 3+3+3+2 = 11 for the CPF.
    const int tamanho = juridica ? 14 : 11;
    if (digitos.size() != tamanho)
        return numero;
    QString r;
    int i = 0;
    // Each zero in the mask consumes one character and the other mask characters are copied as
    // they are: 12345678901 under the CPF mask becomes 123.456.789-01. The length test above keeps
    // i inside digitos.
    for (const QChar m : mascara)
        r += m == QLatin1Char('0') ? digitos.at(i++) : m;
    return r;
}

// For expressions, which are given the row through their Context. The beforePrint handlers receive
// just the band and ask notas_ directly instead.
QVariant relOpCampo(const Context& c, const char* nome) { return c.row().value(QLatin1String(nome)); }

// The standard footer of the summaries: a line, "Data:", the date and time,
// "Página" and the page number.
void relOpRodape(Report& r)
{
    // The date and time are placed from the left edge, the page label and number from the right,
    // so the footer follows the page width without other changes.
    const int largura = r.page.printableWidth();
    Band& f = r.addBand(BandKind::PageFooter, 70);
    f.addLine(0, 5, largura, 0);
    f.addText(0, 20, 100, 40, QStringLiteral("Data:"));
    f.addSystem(100, 20, 200, 40, SystemData::Date);
    f.addSystem(300, 20, 200, 40, SystemData::Time);
    f.addText(largura - 350, 20, 150, 40, QStringLiteral("Página"));
    f.addSystem(largura - 190, 20, 190, 40, SystemData::PageNumber);
}

}  // namespace

// One kind of sub-detail: the rows of every document read at once, handed
// to the band document by document behind a heading row.
struct TfrmRelatorioEntradaSaida::Detalhe {
    // Identifies the entry: detalhe() searches by this value and keeps one Detalhe per kind.
    DetalheOperacoes tipo;
    QString nome;  // the column that must not be blank for a row to print
    // "CAB" followed by the columns the reader returned, in the same order as the values of each
    // row in porDocumento. Filled from the first block that brings columns and kept from then on.
    QStringList colunas;
    // Keyed by document id and holding the current block alone; carregaBloco empties it before it
    // stores the next one.
    QHash<int, std::vector<std::vector<QVariant>>> porDocumento;
    // The rows of one document at a time, refilled by the band's masterChanged handler. The band
    // keeps a raw pointer to it, so it has to live as long as the band prints.
    std::unique_ptr<MemoryRowSource> fonte;
    Band* banda = nullptr;
    // Heading and data elements share one band, and its beforePrint shows one list and hides the
    // other. An element put in neither list would print on both kinds of row.
    std::vector<Element*> cabecalho, linha;
    int alturaCabecalho = 45, alturaLinha = 42;
};

// Sets titles and window attributes and nothing else. The bands are built by Carrega, once it is
// known that there are documents to print.
TfrmRelatorioEntradaSaida::TfrmRelatorioEntradaSaida(QWidget* parent) : TfrmRelatorioPadrao(parent)
{
    setObjectName(QStringLiteral("frmRelatorioEntradaSaida"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Relatório de Operações Comerciais"));
    qr.title = QStringLiteral("Relatório de Operações Comerciais");
    QRLabel1->text = qr.title;
    // Carrega later puts the user's title on qr and QRLabel1; these three layouts keep the one
    // given here.
    for (Report* r : {&qrClasse, &qrNatureza, &qrFormaPagto})
        r->title = qr.title;
}

// Defined here and not in the header because Detalhe is a complete type just in this source, and
// destroying the unique_ptrs in detalhes_ needs the complete type.
TfrmRelatorioEntradaSaida::~TfrmRelatorioEntradaSaida() = default;

// Finds the entry for a kind or creates an empty one, so callers never test for its absence. The
// entries sit behind unique_ptr so that their addresses survive growth of the vector: the band
// handlers made in montaDetalhe hold raw pointers to them.
TfrmRelatorioEntradaSaida::Detalhe& TfrmRelatorioEntradaSaida::detalhe(DetalheOperacoes d)
{
    for (auto& x : detalhes_)
        if (x->tipo == d)
            return *x;
    auto x = std::make_unique<Detalhe>();
    x->tipo = d;
    detalhes_.push_back(std::move(x));
    return *detalhes_.back();
}

// The listed documents, read from the engine as the layout walks them: a
// block of rows ahead, handed to the report so it reads the block's
// sub-details at once. Memory holds one block whatever the selection. A
// new pass (first() after the walk began) opens the statement again.
class TfrmRelatorioEntradaSaida::Lista : public RowSource {
public:
    // Keeps a reference to the report, whose transaction, selection and sub-detail maps it uses.
    // Nothing is read until first() is called.
    Lista(TfrmRelatorioEntradaSaida& rel) : rel_(rel) {}

    bool first() override
    {
        // While no next() has happened the list already stands on its first row, so a repeated
        // first() is free. Carrega calls it to learn whether there are documents, and the layout's
        // own first() then finds the same row without running the statement again.
        if (cursor_ && inicio_)
            return !eof_;
        // Replaces any earlier cursor, which restarts the walk from the top. The transaction and
        // selection are taken from the report at this moment, so they must still be valid for a
        // second pass.
        cursor_.emplace(platform::db::stream(*rel_.tr_, reports::SqlListaOperacoes(rel_.selecao_), rel_.selecao_.params));
        // The position of each column is learnt once and kept for later passes, since the same
        // selection gives the same columns. Names go in upper case and value() upper-cases its
        // argument, which makes the lookup ignore case.
        if (colunas_.isEmpty()) {
            const platform::db::Query& q = cursor_->query();
            for (int i = 0; i < q.fieldCount(); ++i)
                colunas_.insert(q.field(i).name().toUpper(), i);
        }
        // Rows left over from an interrupted pass go away, and the step-back flags with them;
        // otherwise prior() could return a row of the earlier pass.
        bloco_.clear();
        voltou_ = temAnterior_ = false;
        inicio_ = true;
        // Reading the block also loads its sub-details, so the first document is complete before
        // the layout sees it. avanca() is skipped for an empty result because it takes the front
        // of bloco_ without testing.
        eof_ = !leBloco();
        if (!eof_)
            avanca();
        return !eof_;
    }
    bool next() override
    {
        inicio_ = false;
        // After a prior() the row ahead is still in anterior_, so it is swapped back and nothing
        // is read. With rows A, B, C and the list on B: prior() gives A, this branch gives B
        // again, and the following next() gives C.
        if (voltou_) {
            std::swap(atual_, anterior_);
            voltou_ = false;
            return true;
        }
        // A new block is read just when the current one is used up, because loading it discards
        // the sub-details of the old one. At the end atual_ is left as it was, so value() goes on
        // answering with the last document.
        if (bloco_.empty() && !leBloco()) {
            eof_ = true;
            return false;
        }
        // The row being left is kept as the one row prior() can return to.
        anterior_ = std::move(atual_);
        temAnterior_ = true;
        avanca();
        return true;
    }
    bool eof() const override { return eof_; }
    void prior() override
    {
        // Goes back one row at most: a second prior() without a next() between them changes
        // nothing, as just one earlier row is remembered.
        if (temAnterior_ && !voltou_) {
            std::swap(atual_, anterior_);
            voltou_ = true;
        }
        eof_ = false;
    }
    QVariant value(const QString& campo) const override
    {
        // An unknown column, or a call before the first row is loaded, gives an invalid QVariant
        // and not an error.
        const int i = colunas_.value(campo.toUpper(), -1);
        return i < 0 || std::size_t(i) >= atual_.size() ? QVariant() : atual_[std::size_t(i)];
    }

private:
    void avanca()
    {
        // bloco_ must not be empty here; both callers make sure of it, either by the test on its
        // size or by a leBloco() that returned true.
        atual_ = std::move(bloco_.front());
        bloco_.pop_front();
    }
    // The next block of rows, its sub-details read; false at the end.
    bool leBloco()
    {
        // Called with bloco_ empty, so its size counts the rows of the new block. If the block
        // size were 3 and there were 7 documents, successive calls would read 3, 3 and 1 rows and
        // the fourth would return false.
        std::vector<int> ids;
        for (; !cursor_->eof() && int(bloco_.size()) < reports::kDocumentosPorBloco; cursor_->next()) {
            bloco_.push_back(reports::ValoresLinha(cursor_->query()));
            // The document id has to be the first column of SqlListaOperacoes: it is read by
            // position here, while the bands read theirs by name.
            ids.push_back(bloco_.back()[0].toInt());
        }
        // Returning before carregaBloco leaves the last block's sub-details in place when the list
        // ends.
        if (ids.empty())
            return false;
        rel_.carregaBloco(ids);
        return true;
    }

    TfrmRelatorioEntradaSaida& rel_;
    // Empty until first() opens it; streaming this way is what keeps the whole selection out of
    // memory.
    std::optional<platform::db::Rows> cursor_;
    QHash<QString, int> colunas_;
    std::deque<std::vector<QVariant>> bloco_;  // read, not reached yet
    // The current row and the one before it. While voltou_ is true the two are exchanged, and
    // anterior_ holds the row ahead.
    std::vector<QVariant> atual_, anterior_;
    // inicio_ is true from a first() until the next next(); voltou_ after a step back;
    // temAnterior_ once there is a row to step back to. eof_ starts true so that a list not yet
    // opened reads as empty.
    bool inicio_ = false, voltou_ = false, temAnterior_ = false, eof_ = true;
};

// Loads the report on a transaction of its own, which PreviewComposto commits when the layout has
// finished. Returns false when no document matches the selection.
bool TfrmRelatorioEntradaSaida::Carrega(platform::db::Database& db, const reports::SelecaoOperacoes& s,
                                         const reports::forms::ImpressaoOperacoes& impressao)
{
    // The list and the detail reader work on the transaction of the previous load, so they are
    // released before assigning propria_ destroys it.
    notas_.reset();
    leitor_.reset();
    propria_ = std::make_unique<platform::db::Transaction>(&db);
    return Carrega(*propria_, s, impressao);
}

// Does the load on a transaction the caller owns, which must outlive the printing: the list, the
// sub-details and the summaries are all still read from it while pages are laid out. False means
// no document was found, and then no band is built.
bool TfrmRelatorioEntradaSaida::Carrega(platform::db::Transaction& tr, const reports::SelecaoOperacoes& s,
                                         const reports::forms::ImpressaoOperacoes& impressao)
{
    // Everything from here down to the creation of Lista has to be set before notas_->first(),
    // because that call already reads the first block and goes through carregaBloco, which uses
    // the print options and leitor_.
    impressao_ = impressao;
    qr.title = impressao.titulo;
    QRLabel1->text = impressao.titulo;
    tr_ = &tr;
    // A copy, since the statements built from it run long after this call returns.
    selecao_ = s;
    leitor_ = std::make_unique<reports::LeitorDetalhes>(tr);
    for (const DetalheOperacoes tipo : {DetalheOperacoes::Produtos, DetalheOperacoes::Servicos, DetalheOperacoes::Tecnicos,
                                        DetalheOperacoes::Gerados})
        detalhe(tipo).porDocumento.clear();
    origens_.clear();
    // Drops the cached totals per operation type and, below, the cached summary rows, so that each
    // is read again for the new selection.
    resumoCalculado_ = false;
    resumo = {};
    classes_.reset();
    naturezas_.reset();
    formas_.reset();
    notas_ = std::make_unique<Lista>(*this);
    // Besides testing for documents, this names the sub-detail columns. montaDetalhe needs them to
    // create the memory sources, so it cannot run earlier.
    if (!notas_->first())
        return false;
    qr.source = notas_.get();

    // Each summary is read when its layout starts.
    const auto resumoAoIniciar = [this](Report& r, std::unique_ptr<MemoryRowSource>& fonte, QString (*sql)(const reports::SelecaoOperacoes&)) {
        // r and fonte refer to members of this object, so the handler stays valid after the helper
        // returns. The fonte test makes later passes reuse the rows already read, until a new
        // Carrega resets them.
        r.beforePrint = [this, &r, &fonte, sql] {
            if (!fonte) {
                // The summaries take paramsResumos, not the params used for the list; the two sets
                // belong to different statements and are not interchangeable.
                reports::LinhasOperacoes l = reports::LeLinhas(*tr_, sql(selecao_), selecao_.paramsResumos);
                fonte = std::make_unique<MemoryRowSource>(l.colunas);
                for (auto& linha : l.linhas)
                    fonte->append(std::move(linha));
            }
            // Assigned on each pass, after the rows exist, because the layout has no source until
            // its first start.
            r.source = fonte.get();
        };
    };
    resumoAoIniciar(qrClasse, classes_, &reports::SqlResumoClasse);
    resumoAoIniciar(qrNatureza, naturezas_, &reports::SqlResumoNatureza);
    resumoAoIniciar(qrFormaPagto, formas_, &reports::SqlResumoFormaPagto);
    montaDetalhe();
    montaResumos();
    return true;
}

// Replaces the sub-details in memory with those of the documents given. One read per requested
// kind covers the whole block, in place of one per document and kind.
void TfrmRelatorioEntradaSaida::carregaBloco(const std::vector<int>& ids)
{
    const std::pair<DetalheOperacoes, bool> pedidos[] = {
        {DetalheOperacoes::Produtos, impressao_.produtos}, {DetalheOperacoes::Servicos, impressao_.servicos},
        {DetalheOperacoes::Tecnicos, impressao_.tecnicos}, {DetalheOperacoes::Gerados, impressao_.gerados}};
    for (const auto& [tipo, pedido] : pedidos) {
        Detalhe& d = detalhe(tipo);
        // Cleared even for a kind that was not asked for, so nothing of an earlier load can
        // remain.
        d.porDocumento.clear();
        if (!pedido)
            continue;
        // The reader's rows must begin with the document id, which is taken below to file each row
        // and to match it with its document.
        reports::LinhasOperacoes l = leitor_->le(tipo, ids);
        // The first block names the columns, before the bands are made.
        if (d.colunas.isEmpty() && !l.colunas.isEmpty())
            d.colunas = QStringList{QStringLiteral("CAB")} + l.colunas;
        for (auto& linha : l.linhas) {
            const int id = linha.front().toInt();
            // The extra first value is the "CAB" column, 0 for a data row; masterChanged adds the
            // heading row with 1. A row {501, "X", 2} is stored under 501 as {0, 501, "X", 2},
            // which keeps the values aligned with colunas. The id has to be read before this
            // insertion moves it.
            linha.insert(linha.begin(), QVariant(0));
            d.porDocumento[id].push_back(std::move(linha));
        }
    }
    // One origin row is kept per document; if the reader returned two for the same id, the later
    // would replace the earlier.
    origens_.clear();
    if (impressao_.origem) {
        reports::LinhasOperacoes l = leitor_->le(DetalheOperacoes::Origem, ids);
        if (!l.colunas.isEmpty())
            colOrigem_ = l.colunas;
        for (auto& linha : l.linhas)
            origens_.insert(linha.front().toInt(), std::move(linha));
    }
}

// Computes the totals per operation type on first use and keeps them. The bands hold pointers to
// the members of resumo, which stay valid because the result is assigned into the same object.
void TfrmRelatorioEntradaSaida::calculaResumoTipo()
{
    if (resumoCalculado_)
        return;
    resumo = reports::CalculaResumoTipo(*tr_, selecao_);
    resumoCalculado_ = true;
}

// Builds the bands of the main layout: headings, document, origin, retained taxes, sub-details and
// totals. Values are not read here; the handlers and expressions set up below fetch them while the
// report prints.
void TfrmRelatorioEntradaSaida::montaDetalhe()
{
    const int L = qr.page.printableWidth();
    const ImpressaoOperacoes& o = impressao_;
    // A blank mask falls back to two decimals, as does one made of spaces. It applies to unit
    // prices; totals and document values use fixed masks.
    const QString mValor = o.mascaraValor.trimmed().isEmpty() ? QStringLiteral("###,##0.00") : o.mascaraValor.trimmed();
    const QString mQtde =
        o.mascaraQuantidade.trimmed().isEmpty() ? QStringLiteral("###,##0.00") : o.mascaraQuantidade.trimmed();

    // Header lines and column headings, under the page header.
    Band& cab = qr.addBand(BandKind::ColumnHeader, 205);
    // The captions come from the dialog's own labels, so the printed header names company and
    // seller as the screen does.
    cab.addText(0, 0, 220, 40, o.rotuloEmpresa).bold();
    cab.addText(230, 0, L - 230, 40, o.empresa);
    cab.addText(0, 42, 220, 40, QStringLiteral("Emissão de:")).bold();
    cab.addText(230, 42, L - 230, 40, o.periodo);
    cab.addText(0, 84, 220, 40, o.rotuloVendedor).bold();
    cab.addText(230, 84, 700, 40, o.vendedor);
    cab.addText(950, 84, 330, 40, o.rotuloFase).bold();
    cab.addText(1290, 84, L - 1290, 40, o.fase);
    // Positions repeated by the fields of DetailBand1 below; a column moved here has to be moved
    // there too. The last one takes whatever width remains.
    const struct { int x, w; const char* t; bool direita; } colunas[] = {
        {0, 170, "Emissão", false},     {180, 80, "Série", false},      {270, 180, "Documento", false},
        {460, 200, "Operação", false},  {670, 100, "CFOP", false},      {780, 230, "Valor Total", true},
        {1020, 200, "Valor ICMS", true}, {1230, 200, "Valor IRRF", true}, {1450, L - 1450, "Situação", false}};
    for (const auto& c : colunas)
        cab.addText(c.x, 135, c.w, 40, QString::fromUtf8(c.t)).bold().align(c.direita ? Qt::AlignRight | Qt::AlignVCenter
                                                                                         : Qt::AlignLeft | Qt::AlignVCenter);
    cab.addLine(0, 195, L, 0);

    // The document: values and taxes, then the person.
    qr.beforePrint = [this] {
        // Runs at the start of each pass, so laying the report out twice does not double the
        // totals. A total added to the detail handler needs a place in this list as well, or it
        // would carry over.
        for (Decimal* d : {&nValorTotal, &nValorIR, &nValorProdutos, &nValorIpi, &nValorFrete, &nValorSeguro,
                           &nValorDespesas, &nValorICMSSubst, &nValorServicos, &nValorDescontos, &nValorICMS})
            *d = Decimal();
    };
    Band& d = *DetailBand1;
    d.height = 95;
    Element& linhaTopo = d.addLine(0, 2, L, 0);
    // The line separates one document from the next when products or services are listed between
    // them.
    linhaTopo.visible = o.produtos || o.servicos;
    d.addField(0, 8, 170, 40, QStringLiteral("DT_EMISSAO")).withMask(QStringLiteral("dd/mm/yyyy"));
    d.addField(180, 8, 80, 40, QStringLiteral("DS_SERIE_NF"));
    d.addField(270, 8, 180, 40, QStringLiteral("NR_NOTA_FISCAL"));
    d.addField(460, 8, 200, 40, QStringLiteral("CD_INTERNO"));
    d.addField(670, 8, 100, 40, QStringLiteral("CD_CFOP"));
    d.addField(780, 8, 230, 40, QStringLiteral("VL_TOTAL_NF")).withMask(kRelOpValor).align(Qt::AlignRight | Qt::AlignVCenter);
    d.addField(1020, 8, 200, 40, QStringLiteral("VL_ICMS")).withMask(QStringLiteral("###,##0.00")).align(Qt::AlignRight | Qt::AlignVCenter);
    d.addField(1230, 8, 200, 40, QStringLiteral("VL_RETENCAO_IR")).withMask(QStringLiteral("###,##0.00")).align(Qt::AlignRight | Qt::AlignVCenter);
    d.addField(1450, 8, L - 1450, 40, QStringLiteral("NM_ST_NF"));
    d.addField(0, 50, 900, 40, QStringLiteral("NM_PESSOA"));
    // The label follows the same "J" test as relOpMascaraDocumento, so label and mask agree.
    d.addExpression(910, 50, 100, 40, [](const Context& c) -> QVariant {
        return relOpCampo(c, "TP_PESSOA").toString() == QLatin1String("J") ? QStringLiteral("CNPJ:") : QStringLiteral("CPF:");
    });
    d.addExpression(1010, 50, 400, 40, [](const Context& c) -> QVariant {
        return relOpMascaraDocumento(relOpCampo(c, "TP_PESSOA").toString(), relOpCampo(c, "NO_CNPJ_CPF").toString());
    });
    d.addExpression(1450, 50, L - 1450, 40, [](const Context& c) -> QVariant {
        return relOpCampo(c, "ST_DEVOLVIDO").toString() == QLatin1String("S") ? QStringLiteral("Devolvido") : QString();
    });
    // Adds each document to the grand totals as its band prints. Documents in status 4 or 7, the
    // codes Opcoes() uses for Cancelado and Excluído, are printed but not added: 100 in status 3,
    // 50 in status 4 and 30 in status 5 give a total of 130.
    d.beforePrint = [this](Band&) {
        const RowSource& r = *notas_;
        const int st = r.value(QStringLiteral("ID_ST_NF")).toInt();
        if (st != 4 && st != 7) {
            nValorTotal += r.decimal(QStringLiteral("VL_TOTAL_NF"));
            nValorIR += r.decimal(QStringLiteral("VL_RETENCAO_IR"));
            nValorProdutos += r.decimal(QStringLiteral("VL_PRODUTOS"));
            nValorIpi += r.decimal(QStringLiteral("VL_IPI"));
            nValorFrete += r.decimal(QStringLiteral("VL_FRETE"));
            nValorSeguro += r.decimal(QStringLiteral("VL_SEGURO"));
            nValorDespesas += r.decimal(QStringLiteral("VL_OUT_DESPESAS"));
            nValorICMSSubst += r.decimal(QStringLiteral("VL_ICMS_SUBST"));
            nValorServicos += r.decimal(QStringLiteral("VL_SERVICO"));
            nValorDescontos += r.decimal(QStringLiteral("VL_DESCONTO"));
            nValorICMS += r.decimal(QStringLiteral("VL_ICMS"));
        }
        // The document prints whatever its status.
        return true;
    };

    // The origin document, and the retained taxes under it.
    Band& origem = qr.addChild(d, 45);
    origem.name = QStringLiteral("chbDocOrigem");
    // Makes an expression that finds the current document's origin row and returns one column of
    // it, or null when there is no row or no such column. Just the pointer nome is captured, so it
    // must be a string literal.
    const auto valorOrigem = [this](const char* nome) {
        return [this, nome](const Context& c) -> QVariant {
            const auto it = origens_.constFind(relOpCampo(c, "ID_NF_COMERCIO").toInt());
            // The position is looked up at print time because colOrigem_ may be replaced when a
            // later block is read.
            const int i = colOrigem_.indexOf(QLatin1String(nome));
            return it == origens_.constEnd() || i < 0 ? QVariant() : it.value()[std::size_t(i)];
        };
    };
    origem.addText(0, 2, 200, 40, QStringLiteral("Doc. Origem")).bold();
    origem.addText(210, 2, 90, 40, QStringLiteral("Série:"));
    origem.addExpression(300, 2, 80, 40, valorOrigem("DS_SERIE_NF"));
    origem.addText(390, 2, 130, 40, QStringLiteral("Número:"));
    origem.addExpression(520, 2, 180, 40, valorOrigem("NR_NOTA_FISCAL"));
    origem.addText(710, 2, 130, 40, QStringLiteral("Emissão:"));
    origem.addExpression(840, 2, 180, 40, valorOrigem("DT_EMISSAO")).withMask(QStringLiteral("dd/mm/yyyy"));
    origem.addText(1030, 2, 100, 40, QStringLiteral("Valor:"));
    origem.addExpression(1130, 2, 220, 40, valorOrigem("VL_TOTAL_NF")).withMask(QStringLiteral("#,##0.00")).align(Qt::AlignRight | Qt::AlignVCenter);
    origem.addText(1370, 2, 150, 40, QStringLiteral("Operação:"));
    origem.addExpression(1520, 2, L - 1520, 40, valorOrigem("CD_INTERNO"));
    // Three conditions, in order: the option is ticked, the document names an origin, and that
    // origin was read with the block. Failing one of them leaves out the band and its height.
    origem.beforePrint = [this](Band&) {
        return impressao_.origem && !notas_->value(QStringLiteral("ID_DOC_ORIGEM")).isNull()
               && origens_.contains(notas_->value(QStringLiteral("ID_NF_COMERCIO")).toInt());
    };
    // Printed whenever asked for, with or without the origin above it.
    Band& impostos = qr.addChild(d, 45);
    impostos.name = QStringLiteral("chbImpostos");
    // Each tax gets a slot 450 wide: label at x, value at x + 200 and 220 wide, which leaves 30
    // free before the next one.
    const struct { int x; const char* rotulo; const char* campo; } retidos[] = {
        {0, "Ret. ISS =", "VL_ISS"}, {450, "Ret. PIS =", "VL_PIS"}, {900, "Ret. COFINS = ", "VL_COFINS"},
        {1350, "Ret. CSLL = ", "VL_CSLL"}};
    for (const auto& r : retidos) {
        impostos.addText(r.x, 2, 200, 40, QString::fromUtf8(r.rotulo));
        impostos.addField(r.x + 200, 2, 220, 40, QLatin1String(r.campo)).withMask(QStringLiteral("#,##0.00")).align(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Read at print time; no test on the values is made, so zeros print too.
    impostos.beforePrint = [this](Band&) { return impressao_.impostos; };

    // The sub-details: one band per kind, its first row the heading.
    const auto monta = [&](DetalheOperacoes tipo, const QString& titulo, const char* nome) -> Detalhe& {
        Detalhe& x = detalhe(tipo);
        x.nome = QLatin1String(nome);
        // A kind whose read brought no columns still gets a source with "CAB", the column that
        // beforePrint asks for.
        x.fonte = std::make_unique<MemoryRowSource>(x.colunas.isEmpty() ? QStringList{QStringLiteral("CAB")} : x.colunas);
        Band& b = qr.addBand(BandKind::SubDetail, x.alturaLinha);
        b.name = titulo;
        b.source = x.fonte.get();
        x.banda = &b;
        x.cabecalho.push_back(&b.addText(60, 2, 800, 40, titulo).bold());
        Detalhe* px = &x;
        // Runs when the list moves to another document. It empties the source and refills it with
        // that document's rows behind a heading row, or leaves it empty, so that a document
        // without rows shows no heading either.
        b.masterChanged = [px](const RowSource& mestre, RowSource&) {
            px->fonte->clear();
            const auto it = px->porDocumento.constFind(mestre.value(QStringLiteral("ID_NF_COMERCIO")).toInt());
            if (it == px->porDocumento.constEnd())
                return;
            std::vector<std::vector<QVariant>> linhas;
            // If the column is not among those read, i is -1 and all rows are kept. Otherwise rows
            // with a blank value there are dropped: names "A", blank and "B" leave two rows, three
            // with the heading.
            const int i = px->colunas.indexOf(px->nome);
            for (const auto& l : it.value())
                if (i < 0 || !l[std::size_t(i)].toString().trimmed().isEmpty())
                    linhas.push_back(l);
            if (linhas.empty())
                return;
            // As wide as a data row, with all but the first value null. The 1 in "CAB" is what
            // beforePrint recognises.
            std::vector<QVariant> cabecalho(std::size_t(px->colunas.size()));
            cabecalho[0] = 1;
            px->fonte->append(std::move(cabecalho));
            // linhas holds copies, so moving them into the source leaves porDocumento intact for
            // another pass over the same block.
            for (auto& l : linhas)
                px->fonte->append(std::move(l));
        };
        // Switches the band between its two forms for each row: heading elements or data elements
        // visible, with the height to match. Height and visibility stay as last set, so both have
        // to be set on every row.
        b.beforePrint = [px](Band& banda) {
            const bool ehCabecalho = px->fonte->value(QStringLiteral("CAB")).toInt() == 1;
            for (Element* e : px->cabecalho)
                e->visible = ehCabecalho;
            for (Element* e : px->linha)
                e->visible = !ehCabecalho;
            banda.height = ehCabecalho ? px->alturaCabecalho : px->alturaLinha;
            return true;
        };
        return x;
    };
    // Registers the element as part of the data row and returns it, so that mask and alignment can
    // be chained.
    const auto dado = [](Detalhe& x, Element& e) { x.linha.push_back(&e); return &e; };
    const auto direita = Qt::AlignRight | Qt::AlignVCenter;

    if (o.produtos) {
        Detalhe& p = monta(DetalheOperacoes::Produtos, QStringLiteral("Detalhes dos Produtos"), "NM_PRODUTO");
        Band& b = *p.banda;
        dado(p, b.addText(60, 2, 80, 38, QStringLiteral("Cod:")));
        dado(p, b.addField(140, 2, 200, 38, QStringLiteral("CD_PRODUTO")));
        dado(p, b.addField(350, 2, 600, 38, QStringLiteral("NM_PRODUTO")));
        dado(p, b.addText(960, 2, 70, 38, QStringLiteral("Qtd:")));
        dado(p, b.addField(1030, 2, 150, 38, QStringLiteral("QT_PRODUTO")))->withMask(mQtde).align(direita);
        dado(p, b.addText(1190, 2, 170, 38, QStringLiteral("Preço Unit.:")));
        dado(p, b.addField(1360, 2, 170, 38, QStringLiteral("VL_UNITARIO")))->withMask(mValor).align(direita);
        dado(p, b.addText(1540, 2, 180, 38, QStringLiteral("Preço Total:")));
        dado(p, b.addField(1720, 2, L - 1720, 38, QStringLiteral("TOTAL")))->withMask(QStringLiteral("#,##0.00")).align(direita);
    }
    if (o.servicos) {
        Detalhe& p = monta(DetalheOperacoes::Servicos, QStringLiteral("Detalhes dos Serviços"), "DS_SERVICO_NF");
        Band& b = *p.banda;
        dado(p, b.addField(60, 2, 890, 38, QStringLiteral("DS_SERVICO_NF")));
        dado(p, b.addText(960, 2, 70, 38, QStringLiteral("Qtd:")));
        dado(p, b.addField(1030, 2, 150, 38, QStringLiteral("QT_SERVICO")))->withMask(mQtde).align(direita);
        dado(p, b.addText(1190, 2, 170, 38, QStringLiteral("Preço Unit.:")));
        dado(p, b.addField(1360, 2, 170, 38, QStringLiteral("VL_UNITARIO_SERVICO")))->withMask(mValor).align(direita);
        dado(p, b.addText(1540, 2, 180, 38, QStringLiteral("Preço Total:")));
        dado(p, b.addField(1720, 2, L - 1720, 38, QStringLiteral("VL_TOTAL_SERVICO")))->withMask(QStringLiteral("#,##0.00")).align(direita);
    }
    if (o.tecnicos) {
        Detalhe& p = monta(DetalheOperacoes::Tecnicos, QStringLiteral("Detalhes Técnicos"), "DS_PRODUTO");
        Band& b = *p.banda;
        dado(p, b.addField(60, 2, 890, 38, QStringLiteral("DS_PRODUTO")));
        dado(p, b.addText(960, 2, 120, 38, QStringLiteral("Modelo:")));
        dado(p, b.addField(1080, 2, 350, 38, QStringLiteral("NM_MODELO")));
        dado(p, b.addText(1440, 2, 100, 38, QStringLiteral("Série:")));
        dado(p, b.addField(1540, 2, L - 1540, 38, QStringLiteral("NO_SERIE")));
    }
    if (o.gerados) {
        Detalhe& p = monta(DetalheOperacoes::Gerados, QStringLiteral("Documentos Gerados"), "");
        // Room for two lines, the title and the column headings placed at 45 below. Setting it
        // after monta works because the handler reads the height when it prints.
        p.alturaCabecalho = 90;
        Band& b = *p.banda;
        const struct { int x, w; const char* t; } cg[] = {{300, 120, "Série"}, {430, 200, "Nº Doc"}, {640, 200, "Emissão"},
                                                          {850, 250, "Valor Total"}, {1120, 300, "Operação"}};
        for (const auto& c : cg)
            p.cabecalho.push_back(&b.addText(c.x, 45, c.w, 40, QString::fromUtf8(c.t)).bold());
        dado(p, b.addField(300, 2, 120, 38, QStringLiteral("DS_SERIE_NF")));
        dado(p, b.addField(430, 2, 200, 38, QStringLiteral("NR_NOTA_FISCAL")));
        dado(p, b.addField(640, 2, 200, 38, QStringLiteral("DT_EMISSAO")))->withMask(QStringLiteral("dd/mm/yyyy"));
        dado(p, b.addField(850, 2, 250, 38, QStringLiteral("VL_TOTAL_NF")))->withMask(QStringLiteral("#,##0.00")).align(direita);
        dado(p, b.addField(1120, 2, 300, 38, QStringLiteral("CD_INTERNO")));
    }

    // Grand totals.
    Band& soma = qr.addBand(BandKind::Summary, 230);
    soma.name = QStringLiteral("QRBand2");
    // The totals per operation type are computed here, before the child band that shows them
    // prints.
    soma.beforePrint = [this](Band&) {
        calculaResumoTipo();
        return true;
    };
    soma.addLine(0, 5, L, 0);
    const int col = L / 3;
    // Places one label and value in a grid of three columns. Row 3 gives y = 15 + 3 * 52 = 171 and
    // ends at 216, inside the band's 230; a fifth row would need a taller band.
    const auto total = [&](int linha, int coluna, const QString& rotulo, std::function<Decimal()> valor) {
        const int y = 15 + linha * 52;
        soma.addText(coluna * col, y, 330, 45, rotulo).bold();
        // valor is a function and not a number because the totals are still zero while the bands
        // are being built; it is called when the summary prints.
        soma.addExpression(coluna * col + 330, y, col - 350, 45, [valor](const Context&) -> QVariant {
                return QVariant::fromValue(valor());
            }).withMask(kRelOpValor).align(direita);
    };
    total(0, 0, QStringLiteral("Total Produtos:"), [this] { return nValorProdutos; });
    total(0, 1, QStringLiteral("Total IPI:"), [this] { return nValorIpi; });
    total(0, 2, QStringLiteral("Total ICMS Subst:"), [this] { return nValorICMSSubst; });
    total(1, 0, QStringLiteral("Total Frete:"), [this] { return nValorFrete; });
    total(1, 1, QStringLiteral("Total Seguro:"), [this] { return nValorSeguro; });
    total(1, 2, QStringLiteral("Total Outras Despesas:"), [this] { return nValorDespesas; });
    total(2, 0, QStringLiteral("Total Serviços:"), [this] { return nValorServicos; });
    total(2, 1, QStringLiteral("Total Descontos:"), [this] { return nValorDescontos; });
    total(2, 2, QStringLiteral("Total IRRF:"), [this] { return nValorIR; });
    total(3, 0, QStringLiteral("Total ICMS:"), [this] { return nValorICMS; });
    // Products plus services less discounts, so 1000, 200 and 50 give 1150. Freight, insurance,
    // expenses and taxes do not enter as separate amounts.
    total(3, 1, QStringLiteral("Base para Comissão:"), [this] { return nValorProdutos + nValorServicos - nValorDescontos; });
    total(3, 2, QStringLiteral("Total das Operações:"), [this] { return nValorTotal; });

    // "RESUMO POR TIPO DE OPERAÇÃO".
    Band& tipo = qr.addChild(soma, 390);
    tipo.name = QStringLiteral("ResumoTipo");
    tipo.addText(0, 20, L, 50, QStringLiteral("RESUMO POR TIPO DE OPERAÇÃO")).bold().withSize(11);
    tipo.addLine(0, 75, L, 0);
    const int c1 = 500, c2 = 900, c3 = 1350;
    tipo.addText(0, 85, 450, 40, QStringLiteral("Operação")).bold();
    tipo.addText(c1, 85, 350, 40, QStringLiteral("Qtde. Doc.")).bold().align(direita);
    tipo.addText(c2, 85, 400, 40, QStringLiteral("Qtde. Produto")).bold().align(direita);
    tipo.addText(c3, 85, 400, 40, QStringLiteral("Valor Total")).bold().align(direita);
    // Pointers into resumo, whose figures are still empty at this point. They are followed at
    // print time, after calculaResumoTipo has filled the object.
    const std::pair<const char*, const reports::LinhaResumoTipo*> kinds[] = {
        {"Compra", &resumo.compra}, {"Venda", &resumo.venda}, {"Outras Entradas", &resumo.outrasEntradas},
        {"Outras Saídas", &resumo.outrasSaidas}};
    int y = 130;
    for (const auto& [rotulo, linha] : kinds) {
        tipo.addText(0, y, 450, 40, QString::fromUtf8(rotulo));
        tipo.addExpression(c1, y, 350, 40, [linha](const Context&) -> QVariant { return linha->qtde; })
            .withMask(QStringLiteral("###,###,##0")).align(direita);
        tipo.addExpression(c2, y, 400, 40, [linha](const Context&) -> QVariant { return QVariant::fromValue(linha->quantidade); })
            .withMask(mQtde).align(direita);
        tipo.addExpression(c3, y, 400, 40, [linha](const Context&) -> QVariant { return QVariant::fromValue(linha->valor); })
            .withMask(QStringLiteral("###,###,##0.00")).align(direita);
        // The four rows stand at 130, 175, 220 and 265 and leave y at 310. The closing line goes
        // to 315 and the total to 322, ending at 362 in a band of 390; one more kind would need
        // more height.
        y += 45;
    }
    tipo.addLine(0, y + 5, L, 0);
    tipo.addText(0, y + 12, 450, 40, QStringLiteral("Total")).bold();
    tipo.addExpression(c1, y + 12, 350, 40, [this](const Context&) -> QVariant { return resumo.totalDocumentos(); })
        .withMask(QStringLiteral("###,###,##0")).align(direita).bold();
    tipo.addExpression(c3, y + 12, 400, 40, [this](const Context&) -> QVariant { return QVariant::fromValue(resumo.total()); })
        .withMask(QStringLiteral("###,###,##0.00")).align(direita).bold();
}

// Builds the three summary layouts, each with headings, one detail line per row and a footer of
// sums. Their sources are attached later by the beforePrint handlers that Carrega installs.
void TfrmRelatorioEntradaSaida::montaResumos()
{
    const auto direita = Qt::AlignRight | Qt::AlignVCenter;
    const QString mQtde =
        impressao_.mascaraQuantidade.trimmed().isEmpty() ? QStringLiteral("###,##0.00") : impressao_.mascaraQuantidade.trimmed();
    // Taken from qrClasse and used to place the columns of all three layouts, so they need pages
    // of the same printable width.
    const int L = qrClasse.page.printableWidth();

    // By class.
    {
        Report& r = qrClasse;
        Band& t = r.addBand(BandKind::ColumnHeader, 150);
        t.addText(0, 30, L, 50, QStringLiteral("RESUMO POR CLASSE DE OPERAÇÃO")).bold().withSize(11);
        t.addLine(0, 85, L, 0);
        t.addText(0, 100, 800, 40, QStringLiteral("Classe")).bold();
        t.addText(850, 100, 250, 40, QStringLiteral("Qtde. Doc")).bold().align(direita);
        t.addText(1150, 100, 300, 40, QStringLiteral("Qtde. Produto")).bold().align(direita);
        t.addText(1500, 100, L - 1500, 40, QStringLiteral("Valor Total")).bold().align(direita);
        Band& d = r.addBand(BandKind::Detail, 42);
        d.addExpression(0, 1, 800, 40, [](const Context& c) -> QVariant {
            // A null class id converts to 0, so rows without a class and rows with class 0 share
            // this caption.
            return relOpCampo(c, "ID_CLASSE_OPERACAO").toInt() != 0 ? relOpCampo(c, "DS_CLASSE_OPERACAO") : QStringLiteral("<Não Informada>");
        });
        d.addField(850, 1, 250, 40, QStringLiteral("QTDE_DOC")).withMask(QStringLiteral("##,###,##0")).align(direita);
        d.addField(1150, 1, 300, 40, QStringLiteral("QTDE_PROD")).withMask(mQtde).align(direita);
        d.addField(1500, 1, L - 1500, 40, QStringLiteral("VALOR_TOTAL")).withMask(QStringLiteral("###,###,##0.00")).align(direita);
        Band& s = r.addBand(BandKind::Summary, 60);
        s.addLine(0, 5, L, 0);
        s.addText(0, 12, 300, 40, QStringLiteral("Total")).bold();
        // Summed by the layout from the detail rows. The product quantity has no total in this
        // line.
        s.addSum(850, 12, 250, 40, QStringLiteral("QTDE_DOC")).withMask(QStringLiteral("##,###,##0")).align(direita).bold();
        s.addSum(1500, 12, L - 1500, 40, QStringLiteral("VALOR_TOTAL")).withMask(QStringLiteral("##,###,##0.00")).align(direita).bold();
        relOpRodape(r);
    }
    // By operation type.
    {
        Report& r = qrNatureza;
        Band& t = r.addBand(BandKind::ColumnHeader, 150);
        t.addText(0, 30, L, 50, QStringLiteral("RESUMO POR NATUREZA DA OPERAÇÃO")).bold().withSize(11);
        t.addLine(0, 85, L, 0);
        t.addText(0, 100, 900, 40, QStringLiteral("Tipo de Operação")).bold();
        t.addText(950, 100, 200, 40, QStringLiteral("CFOP")).bold();
        t.addText(1150, 100, 300, 40, QStringLiteral("Valor ICMS")).bold().align(direita);
        t.addText(1500, 100, L - 1500, 40, QStringLiteral("Valor Total")).bold().align(direita);
        Band& d = r.addBand(BandKind::Detail, 42);
        d.addField(0, 1, 900, 40, QStringLiteral("NM_NATUREZA_INTERNO"));
        d.addField(950, 1, 200, 40, QStringLiteral("CD_CFOP"));
        d.addField(1150, 1, 300, 40, QStringLiteral("VL_ICMS")).withMask(QStringLiteral("###,##0.00")).align(direita);
        d.addField(1500, 1, L - 1500, 40, QStringLiteral("VL_TOTAL_NF")).withMask(QStringLiteral("###,##0.00")).align(direita);
        Band& s = r.addBand(BandKind::Summary, 60);
        s.addLine(0, 5, L, 0);
        s.addText(0, 12, 300, 40, QStringLiteral("Total")).bold();
        s.addSum(1150, 12, 300, 40, QStringLiteral("VL_ICMS")).withMask(QStringLiteral("##,###,##0.00")).align(direita).bold();
        s.addSum(1500, 12, L - 1500, 40, QStringLiteral("VL_TOTAL_NF")).withMask(QStringLiteral("##,###,##0.00")).align(direita).bold();
        relOpRodape(r);
    }
    // By payment type.
    {
        Report& r = qrFormaPagto;
        Band& t = r.addBand(BandKind::ColumnHeader, 150);
        t.addText(0, 30, L, 50, QStringLiteral("RESUMO POR FORMA DE PAGAMENTO")).bold().withSize(11);
        t.addLine(0, 85, L, 0);
        t.addText(0, 100, 900, 40, QStringLiteral("Forma de Pagamento")).bold();
        t.addText(1000, 100, 300, 40, QStringLiteral("Qtde Doc.")).bold().align(direita);
        t.addText(1400, 100, L - 1400, 40, QStringLiteral("Valor Total")).bold().align(direita);
        Band& d = r.addBand(BandKind::Detail, 42);
        d.addExpression(0, 1, 900, 40, [](const Context& c) -> QVariant {
            const QString ds = relOpCampo(c, "DS_TP_PAGTO").toString();
            // The test ignores spaces, but a name that has text prints as stored.
            return ds.trimmed().isEmpty() ? QStringLiteral("Não Informado") : ds;
        });
        d.addField(1000, 1, 300, 40, QStringLiteral("QTDE")).withMask(QStringLiteral("###,##0")).align(direita);
        d.addField(1400, 1, L - 1400, 40, QStringLiteral("VALOR_TOTAL")).withMask(QStringLiteral("###,###,##0.00")).align(direita);
        Band& s = r.addBand(BandKind::Summary, 60);
        s.addLine(0, 5, L, 0);
        s.addText(0, 12, 300, 40, QStringLiteral("Total")).bold();
        s.addSum(1000, 12, 300, 40, QStringLiteral("QTDE")).withMask(QStringLiteral("###,##0")).align(direita).bold();
        s.addSum(1400, 12, L - 1400, 40, QStringLiteral("VALOR_TOTAL")).withMask(QStringLiteral("###,###,##0.00")).align(direita).bold();
        relOpRodape(r);
    }
}

// Lays out the four reports as one document, in the order given, and returns it when all pages are
// done. PaginaComposto offers the same sequence for a preview that shows pages as they come.
Document TfrmRelatorioEntradaSaida::GeraComposto()
{
    // Opened on demand and left open, so repeated calls do not run the query again.
    if (!IBQ_Parametros.isOpen())
        IBQ_Parametros.open();
    return renderComposite({&qr, &qrClasse, &qrNatureza, &qrFormaPagto});
}

std::unique_ptr<platform::report::Pagination> TfrmRelatorioEntradaSaida::PaginaComposto()
{
    if (!IBQ_Parametros.isOpen())
        IBQ_Parametros.open();
    // The pagination is given pointers to this object's reports, so it must not be used after the
    // object is gone.
    auto paginas = std::make_unique<platform::report::Pagination>(std::vector<Report*>{&qr, &qrClasse, &qrNatureza, &qrFormaPagto});
    paginas->document().title = qr.title;
    return paginas;
}

platform::ui::ReportPreview* TfrmRelatorioEntradaSaida::PreviewComposto()
{
    // The first page shows as soon as it is laid out; the rest follows
    // while the user reads it.
    auto* preview = new platform::ui::ReportPreview(PaginaComposto(), this);
    // The report's own transaction ends once every row is read (a new pass
    // would start another).
    connect(preview, &platform::ui::ReportPreview::layoutFinished, this, [this] {
        // propria_ is null when the report was loaded on the caller's transaction, and ending that
        // one is left to the caller.
        if (propria_)
            propria_->commit();
    });
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowTitle(qr.title);
    preview->showMaximized();
    preview->fitPage();
    return preview;
}

// --- the parameters ----------------------------------------------------------------------------

namespace {

// Date editors start on today's date as given by shared::hoje().
QDateEdit* relOpData(const char* nome, QWidget* pai)
{
    auto* d = new QDateEdit(pai);
    d->setObjectName(QLatin1String(nome));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    d->setDate(shared::hoje());
    return d;
}

QCheckBox* relOpCaixa(const char* nome, const QString& texto, QWidget* pai)
{
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(QLatin1String(nome));
    return c;
}

reports::forms::ComboChave* relOpLista(const char* nome, QWidget* pai)
{
    auto* c = new reports::forms::ComboChave(pai);
    c->setObjectName(QLatin1String(nome));
    c->setMinimumWidth(380);
    return c;
}

// Converts the chosen entry to an optional filter. A null key means no filter, while 0 and
// negative keys are passed on as values.
std::optional<int> relOpChave(const reports::forms::ComboChave* c)
{
    const QVariant k = c->keyValue();
    return k.isNull() ? std::nullopt : std::optional<int>(k.toInt());
}

// Ties date editors to a check box: they are enabled while it is ticked. Each change of the box,
// in either direction, also puts them back to today, so dates typed before unticking are lost.
void relOpLiga(QCheckBox* caixa, std::initializer_list<QDateEdit*> datas)
{
    // The list is copied because the array behind an initializer_list ends with the call, while
    // the connected function goes on using the editors.
    std::vector<QDateEdit*> d(datas);
    const auto aplica = [d](bool marcado) {
        for (QDateEdit* e : d) {
            e->setEnabled(marcado);
            e->setDate(shared::hoje());
        }
    };
    QObject::connect(caixa, &QCheckBox::toggled, caixa, aplica);
    // toggled is emitted just on a change, so the starting state has to be applied by hand.
    aplica(caixa->isChecked());
}

}  // namespace

// Prepares the dialog for a choice made elsewhere: sales, and of one person when an id is given.
// With an id of zero or less the person filter is left untouched, and boxes not named here keep
// their state.
void TfrmParRelatorioEntradaSaida::recebeEscolhaPainel(const shell::EscolhaPainel& escolha)
{
    if (escolha.pessoa > 0)
        lkEmitente->setKeyValue(escolha.pessoa);
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox_Compra})
        c->setChecked(false);
    CheckBox_Venda->setChecked(true);
}

// Builds the five tabs, the progress row and the workbook button, and connects the clicks. The
// combos stay empty; FormShow fills them.
TfrmParRelatorioEntradaSaida::TfrmParRelatorioEntradaSaida(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParRelatorioEntradaSaida"));
    setWindowTitle(QStringLiteral("Relatório de Operações Comerciais"));
    auto* raiz = new QVBoxLayout(areaParametros());
    PageControl1 = new QTabWidget(areaParametros());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1);

    // 1. Parâmetros Gerais
    auto* t1 = new QWidget;
    auto* g1 = new QGridLayout(t1);
    Label2 = new QLabel(QStringLiteral("Nossa Zodurad"), t1);
    LkEmpresa = relOpLista("LkEmpresa", t1);
    Label2->setBuddy(LkEmpresa);
    g1->addWidget(Label2, 0, 0);
    g1->addWidget(LkEmpresa, 0, 1, 1, 4);
    chkPeriodo = relOpCaixa("chkPeriodo", QStringLiteral("&Emissão de"), t1);
    // Ticked before relOpLiga is called further down, so that its first run leaves these dates
    // enabled. The entry/exit period starts unticked and its dates disabled.
    chkPeriodo->setChecked(true);
    DataInicial = relOpData("DataInicial", t1);
    DataFinal = relOpData("DataFinal", t1);
    g1->addWidget(chkPeriodo, 1, 0);
    g1->addWidget(DataInicial, 1, 1);
    g1->addWidget(new QLabel(QStringLiteral("a"), t1), 1, 2);
    g1->addWidget(DataFinal, 1, 3);
    chkDtEntradaSaida = relOpCaixa("chkDtEntradaSaida", QStringLiteral("Entrada/&Saída"), t1);
    DataIniEntradaSaida = relOpData("DataIniEntradaSaida", t1);
    DataFimEntradaSaida = relOpData("DataFimEntradaSaida", t1);
    g1->addWidget(chkDtEntradaSaida, 2, 0);
    g1->addWidget(DataIniEntradaSaida, 2, 1);
    g1->addWidget(new QLabel(QStringLiteral("a"), t1), 2, 2);
    g1->addWidget(DataFimEntradaSaida, 2, 3);
    g1->setRowStretch(3, 1);
    g1->setColumnStretch(4, 1);
    g1->setColumnMinimumWidth(4, 120);
    relOpLiga(chkPeriodo, {DataInicial, DataFinal});
    relOpLiga(chkDtEntradaSaida, {DataIniEntradaSaida, DataFimEntradaSaida});
    PageControl1->addTab(t1, QStringLiteral("&1. Parâmetros Gerais"));

    // 2. Tipo de Operação
    auto* t2 = new QWidget;
    auto* g2 = new QGridLayout(t2);
    const auto rotulo = [](const QString& texto, QWidget* alvo, QWidget* pai) {
        auto* l = new QLabel(texto, pai);
        // The buddy makes the label's Alt shortcut, marked by &, move the focus to the control
        // beside it.
        l->setBuddy(alvo);
        return l;
    };
    lkOperacao = relOpLista("lkOperacao", t2);
    btnPesquisarNaturezaOperacao = new QToolButton(t2);
    btnPesquisarNaturezaOperacao->setObjectName(QStringLiteral("btnPesquisarNaturezaOperacao"));
    btnPesquisarNaturezaOperacao->setText(QStringLiteral("..."));
    btnPesquisarNaturezaOperacao->setToolTip(QStringLiteral("Pesquisar Natureza de Operacao"));
    lkClasseOperacao = relOpLista("lkClasseOperacao", t2);
    lkModelo = relOpLista("lkModelo", t2);
    lkTipoDoc = relOpLista("lkTipoDoc", t2);
    g2->addWidget(rotulo(QStringLiteral("&Natureza da Operação"), lkOperacao, t2), 0, 0);
    g2->addWidget(lkOperacao, 0, 1);
    g2->addWidget(btnPesquisarNaturezaOperacao, 0, 2);
    g2->addWidget(rotulo(QStringLiteral("&Classe de Operação"), lkClasseOperacao, t2), 1, 0);
    g2->addWidget(lkClasseOperacao, 1, 1);
    g2->addWidget(rotulo(QStringLiteral("&Modelo para Sintegra"), lkModelo, t2), 2, 0);
    g2->addWidget(lkModelo, 2, 1);
    g2->addWidget(rotulo(QStringLiteral("&Tipo de Documento ISS"), lkTipoDoc, t2), 3, 0);
    g2->addWidget(lkTipoDoc, 3, 1);
    auto* gbEstoque = new QGroupBox(QStringLiteral("Apenas Movimentos de Estoque dos Tipos"), t2);
    auto* ge = new QGridLayout(gbEstoque);
    CheckBox1 = relOpCaixa("CheckBox1", QStringLiteral("Entrada"), gbEstoque);
    CheckBox2 = relOpCaixa("CheckBox2", QStringLiteral("Saída"), gbEstoque);
    CheckBox3 = relOpCaixa("CheckBox3", QStringLiteral("Entrada sem Movimento"), gbEstoque);
    CheckBox4 = relOpCaixa("CheckBox4", QStringLiteral("Saída sem Movimento"), gbEstoque);
    CheckBox5 = relOpCaixa("CheckBox5", QStringLiteral("Entrada Pendente"), gbEstoque);
    CheckBox6 = relOpCaixa("CheckBox6", QStringLiteral("Saída Pendente"), gbEstoque);
    int i = 0;
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6}) {
        // Two boxes to a line: the third, i = 2, goes to row 1, column 0.
        ge->addWidget(c, i / 2, i % 2);
        ++i;
    }
    auto* gbTipos = new QGroupBox(QStringLiteral("Apenas os Tipos de Operação"), t2);
    auto* gt = new QGridLayout(gbTipos);
    CheckBox_Compra = relOpCaixa("CheckBox_Compra", QStringLiteral("Compra"), gbTipos);
    cb_Servicos_Requisitados = relOpCaixa("cb_Servicos_Requisitados", QStringLiteral("Serviços Requisitados"), gbTipos);
    cb_Servicos_Prestados = relOpCaixa("cb_Servicos_Prestados", QStringLiteral("Serviços Prestados"), gbTipos);
    CheckBox_Venda = relOpCaixa("CheckBox_Venda", QStringLiteral("Venda"), gbTipos);
    cb_bonificacao = relOpCaixa("cb_bonificacao", QStringLiteral("Bonificação"), gbTipos);
    cb_Doacao = relOpCaixa("cb_Doacao", QStringLiteral("Doação"), gbTipos);
    cb_Devolucao = relOpCaixa("cb_Devolucao", QStringLiteral("Devolução"), gbTipos);
    cb_Retorno = relOpCaixa("cb_Retorno", QStringLiteral("Retorno"), gbTipos);
    i = 0;
    for (QCheckBox* c : {CheckBox_Compra, cb_Servicos_Requisitados, cb_Servicos_Prestados, CheckBox_Venda, cb_bonificacao,
                         cb_Doacao, cb_Devolucao, cb_Retorno}) {
        gt->addWidget(c, i / 2, i % 2);
        ++i;
    }
    g2->addWidget(gbEstoque, 4, 0, 1, 3);
    g2->addWidget(gbTipos, 5, 0, 1, 3);
    g2->setRowStretch(6, 1);
    PageControl1->addTab(t2, QStringLiteral("&2. Tipo de Operação"));

    // 3. Pessoas
    auto* t3 = new QWidget;
    auto* g3 = new QGridLayout(t3);
    lkEmitente = relOpLista("lkEmitente", t3);
    lkGrupoEmpresa = relOpLista("lkGrupoEmpresa", t3);
    lkVendedor = relOpLista("lkVendedor", t3);
    lkTecnicoConserto = relOpLista("lkTecnicoConserto", t3);
    lkRegiaoVenda = relOpLista("lkRegiaoVenda", t3);
    Label12 = rotulo(QStringLiteral("Grupo"), lkGrupoEmpresa, t3);
    Label6 = rotulo(QStringLiteral("Vendedor"), lkVendedor, t3);
    g3->addWidget(rotulo(QStringLiteral("&Remetente/Destinatário"), lkEmitente, t3), 0, 0);
    g3->addWidget(lkEmitente, 0, 1);
    g3->addWidget(Label12, 1, 0);
    g3->addWidget(lkGrupoEmpresa, 1, 1);
    g3->addWidget(Label6, 2, 0);
    g3->addWidget(lkVendedor, 2, 1);
    g3->addWidget(rotulo(QStringLiteral("&Técnico do Conserto"), lkTecnicoConserto, t3), 3, 0);
    g3->addWidget(lkTecnicoConserto, 3, 1);
    g3->addWidget(rotulo(QStringLiteral("Região de &Venda"), lkRegiaoVenda, t3), 4, 0);
    g3->addWidget(lkRegiaoVenda, 4, 1);
    g3->setRowStretch(5, 1);
    PageControl1->addTab(t3, QStringLiteral("&3. Pessoas"));

    // 4. Situação
    auto* t4 = new QWidget;
    auto* g4 = new QGridLayout(t4);
    auto* gbSit = new QGroupBox(QStringLiteral("Apenas Documentos com as Situações"), t4);
    auto* gs = new QGridLayout(gbSit);
    chkAberto = relOpCaixa("chkAberto", QStringLiteral("Aberto"), gbSit);
    chkFechado = relOpCaixa("chkFechado", QStringLiteral("Calculado"), gbSit);
    chkImpresso = relOpCaixa("chkImpresso", QStringLiteral("Impresso"), gbSit);
    chkCancelado = relOpCaixa("chkCancelado", QStringLiteral("Cancelado"), gbSit);
    chkEmEdicao = relOpCaixa("chkEmEdicao", QStringLiteral("Em Edição"), gbSit);
    chkExcluido = relOpCaixa("chkExcluido", QStringLiteral("Excluído"), gbSit);
    chkArquivado = relOpCaixa("chkArquivado", QStringLiteral("Arquivado"), gbSit);
    // The statuses selected by default. Cancelled documents are therefore listed unless the user
    // clears the box, though the report's grand totals leave them out.
    for (QCheckBox* c : {chkImpresso, chkCancelado, chkArquivado})
        c->setChecked(true);
    i = 0;
    for (QCheckBox* c : {chkAberto, chkFechado, chkImpresso, chkCancelado, chkEmEdicao, chkExcluido, chkArquivado}) {
        gs->addWidget(c, i / 4, i % 4);
        ++i;
    }
    const auto grupo = [](const QString& titulo, const char* nome, std::initializer_list<QString> textos, QWidget* pai,
                          std::vector<QRadioButton*>& botoes) {
        auto* gb = new QGroupBox(titulo, pai);
        gb->setObjectName(QLatin1String(nome));
        auto* l = new QHBoxLayout(gb);
        for (const QString& t : textos) {
            auto* r = new QRadioButton(t, gb);
            l->addWidget(r);
            botoes.push_back(r);
        }
        botoes.back()->setChecked(true);
        return gb;
    };
    std::vector<QRadioButton*> tipoDoc, devolucao;
    g4->addWidget(gbSit, 0, 0, 1, 2);
    g4->addWidget(grupo(QStringLiteral("Tipo de Documento"), "rdpTipoDoc",
                        {QStringLiteral("Próprio"), QStringLiteral("Terceiros"), QStringLiteral("Todos")}, t4, tipoDoc),
                  1, 0);
    g4->addWidget(grupo(QStringLiteral("Situação de Devolução"), "rdgSituacaoDev",
                        {QStringLiteral("Não Devolvido"), QStringLiteral("Devolvido"), QStringLiteral("Todos")}, t4,
                        devolucao),
                  1, 1);
    // The indexes follow the order of the captions passed above; changing that order means
    // changing these lines.
    rdpProprio = tipoDoc[0];
    rdpTerceiros = tipoDoc[1];
    rdpTodos = tipoDoc[2];
    rdgNaoDevolvido = devolucao[0];
    rdgDevolvido = devolucao[1];
    rdgTodos = devolucao[2];
    auto* gbFase = new QGroupBox(QStringLiteral("Fase da Operação Comercial"), t4);
    auto* gf = new QGridLayout(gbFase);
    ckbFaseProcesso = relOpCaixa("ckbFaseProcesso", QStringLiteral("&Alterada a Fase de"), gbFase);
    dtInicialFaseProcesso = relOpData("dtInicialFaseProcesso", gbFase);
    dtFinalFaseProcesseo = relOpData("dtFinalFaseProcesseo", gbFase);
    lkFaseOperacao = relOpLista("lkFaseOperacao", gbFase);
    ckbFaseDiferente = relOpCaixa("ckbFaseDiferente", QStringLiteral("Fase &diferente da informada"), gbFase);
    gf->addWidget(ckbFaseProcesso, 0, 0);
    gf->addWidget(dtInicialFaseProcesso, 0, 1);
    gf->addWidget(new QLabel(QStringLiteral("a"), gbFase), 0, 2);
    gf->addWidget(dtFinalFaseProcesseo, 0, 3);
    gf->addWidget(rotulo(QStringLiteral("Fase do &Processo"), lkFaseOperacao, gbFase), 1, 0);
    gf->addWidget(lkFaseOperacao, 1, 1, 1, 3);
    gf->addWidget(ckbFaseDiferente, 2, 1, 1, 3);
    relOpLiga(ckbFaseProcesso, {dtInicialFaseProcesso, dtFinalFaseProcesseo});
    g4->addWidget(gbFase, 2, 0, 1, 2);
    g4->setRowStretch(3, 1);
    PageControl1->addTab(t4, QStringLiteral("&4. Situação"));

    // 5. Outras Opções
    auto* t5 = new QWidget;
    auto* g5 = new QGridLayout(t5);
    auto* gbOpc = new QGroupBox(QStringLiteral("Informações Opcionais p/ Impressão (apenas no relatório)"), t5);
    auto* go = new QGridLayout(gbOpc);
    cbDetalhes = relOpCaixa("cbDetalhes", QStringLiteral("Detalhes dos produtos do documento"), gbOpc);
    cbDetalhesServicos = relOpCaixa("cbDetalhesServicos", QStringLiteral("Detalhes dos serviços do documento"), gbOpc);
    ckbInformacoesTecnicas = relOpCaixa("ckbInformacoesTecnicas", QStringLiteral("Detalhes técnicos do documento"), gbOpc);
    cbxDocOrigem = relOpCaixa("cbxDocOrigem", QStringLiteral("Dados do documento de origem"), gbOpc);
    chbGerado = relOpCaixa("chbGerado", QStringLiteral("Lista de documentos gerados"), gbOpc);
    cbxImposto = relOpCaixa("cbxImposto", QStringLiteral("Valor dos Impostos Retidos"), gbOpc);
    i = 0;
    for (QCheckBox* c : {cbDetalhes, cbDetalhesServicos, ckbInformacoesTecnicas, cbxDocOrigem, chbGerado, cbxImposto}) {
        go->addWidget(c, i / 2, i % 2);
        ++i;
    }
    cbOrdenacao = new QComboBox(t5);
    cbOrdenacao->setObjectName(QStringLiteral("cbOrdenacao"));
    // The position of an item is its meaning: Opcoes() casts it to OrdemOperacoes, and the
    // numbering check selects position 2, "Documento". New entries cannot be put between these
    // without changing both.
    cbOrdenacao->addItems({QStringLiteral("Data de Emissão"), QStringLiteral("Data da Solicitação"), QStringLiteral("Documento")});
    MaskEdit1 = new QLineEdit(QStringLiteral("Relatório de Operações Comerciais"), t5);
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    edtSerie = new QLineEdit(t5);
    edtSerie->setObjectName(QStringLiteral("edtSerie"));
    edtSerie->setMaxLength(3);
    // textEdited comes from typing alone, so the setText inside does not trigger it again. setText
    // sends the cursor to the end, hence saving and restoring it: a letter typed in the middle
    // leaves the cursor where it was.
    connect(edtSerie, &QLineEdit::textEdited, edtSerie, [this](const QString& t) {
        const int p = edtSerie->cursorPosition();
        edtSerie->setText(t.toUpper());
        edtSerie->setCursorPosition(p);
    });
    g5->addWidget(gbOpc, 0, 0, 1, 2);
    g5->addWidget(rotulo(QStringLiteral("&Ordenar por"), cbOrdenacao, t5), 1, 0);
    g5->addWidget(cbOrdenacao, 1, 1);
    g5->addWidget(rotulo(QStringLiteral("Nome do Re&latório"), MaskEdit1, t5), 2, 0);
    g5->addWidget(MaskEdit1, 2, 1);
    ckbVerificarNumeracao = relOpCaixa("ckbVerificarNumeracao", QStringLiteral("&Verificar numeração e XML"), t5);
    ckbVerificarNumeracao->setToolTip(QStringLiteral("Apenas no arquivo do Excel"));
    g5->addWidget(ckbVerificarNumeracao, 3, 0, 1, 2);
    auto* gbOutros = new QGroupBox(QStringLiteral("Outros Filtros"), t5);
    gbOutros->setObjectName(QStringLiteral("gbOutrosFiltros"));
    auto* gOutros = new QHBoxLayout(gbOutros);
    edtSerie->setParent(gbOutros);
    gOutros->addWidget(rotulo(QStringLiteral("Sé&rie"), edtSerie, gbOutros));
    gOutros->addWidget(edtSerie);
    gOutros->addStretch(1);
    g5->addWidget(gbOutros, 4, 0, 1, 2);
    g5->setRowStretch(5, 1);
    // clicked answers the user and is not emitted by setChecked, so ticking the box from code
    // would not change the other filters.
    connect(ckbVerificarNumeracao, &QCheckBox::clicked, this,
            [this] { shell::runGuarded([this] { ckbVerificarNumeracaoXMLClick(); }); });
    PageControl1->addTab(t5, QStringLiteral("&5. Outras Opções"));

    // The workbook's progress, shown while it is written.
    auto* progresso = new QHBoxLayout;
    lblAguarde = new QLabel(QStringLiteral("Aguarde ..."), areaParametros());
    lblAguarde->setObjectName(QStringLiteral("lblAguarde"));
    Gauge = new QProgressBar(areaParametros());
    Gauge->setObjectName(QStringLiteral("Gauge"));
    progresso->addWidget(lblAguarde);
    progresso->addWidget(Gauge, 1);
    raiz->addLayout(progresso);
    // Hidden until GerarPlanilhaOperacoes shows them, and hidden again when it ends.
    lblAguarde->hide();
    Gauge->hide();

    btnGeraPlanilha = new QPushButton(QStringLiteral("&Gerar Arquivo do Excel"), Panel1);
    btnGeraPlanilha->setObjectName(QStringLiteral("btnGeraPlanilha"));
    // The second item of the panel's layout is expected to be the button row; the new button goes
    // in front of btnFechar. If it is something else, the button stays a child of Panel1 without a
    // place in a layout.
    if (QLayoutItem* item = Panel1->layout()->itemAt(1); item && qobject_cast<QBoxLayout*>(item->layout())) {
        auto* barra = qobject_cast<QBoxLayout*>(item->layout());
        barra->insertWidget(barra->indexOf(btnFechar), btnGeraPlanilha);
    }
    connect(btnGeraPlanilha, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnGeraPlanilhaClick(); }); });

    connect(btnPesquisarNaturezaOperacao, &QToolButton::clicked, this,
            [this] { shell::runGuarded([this] { btnPesquisarNaturezaOperacaoClick(); }); });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(760, 520);
}

// Resets the dates, fills the lists and returns to the first tab. The period boxes and the other
// check boxes keep the state they had.
void TfrmParRelatorioEntradaSaida::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    for (QDateEdit* d : {DataInicial, DataFinal, DataIniEntradaSaida, DataFimEntradaSaida})
        d->setDate(shared::hoje());
    // For each combo, the name of its lookup query and the caption of the entry that stands for no
    // filter.
    const std::pair<reports::forms::ComboChave*, std::pair<const char*, const char*>> listas[] = {
        {LkEmpresa, {"IBQ_Empresa", "<TODAS>"}},
        {lkOperacao, {"IBQ_Nat_Operacao", "<TODAS>"}},
        {lkClasseOperacao, {"IBQ_Classe_Operacao", "<TODAS>"}},
        {lkModelo, {"IBQ_Modelo_Doc_Fiscal", "<TODOS>"}},
        {lkTipoDoc, {"IBQ_FIX_TP_DOC_ISS", "<TODAS>"}},
        {lkEmitente, {"IBQ_Pessoas", "<TODOS>"}},
        {lkGrupoEmpresa, {"IBQ_Grupo_Empresa", "<TODOS>"}},
        {lkVendedor, {"IBQ_Vendedor", "<TODOS>"}},
        {lkTecnicoConserto, {"IBQ_Tecnico", "<TODOS>"}},
        {lkRegiaoVenda, {"IBQ_Regiao_Venda", "<TODAS>"}},
        {lkFaseOperacao, {"IBQ_Situacao_Orcamento", "<TODAS>"}},
    };
    for (const auto& [combo, lista] : listas)
        combo->carrega(QLatin1String(lista.first), QString::fromUtf8(lista.second));
    // Every document with a fiscal model, whichever: the list's second entry
    // unless the models' table holds it already.
    if (lkModelo->findText(QStringLiteral("<TODOS PARA SINTEGRA>")) < 0)
        lkModelo->insertItem(1, QStringLiteral("<TODOS PARA SINTEGRA>"), -1);
    // The captions depend on how the installation names each category of person. Impressao() reads
    // the company and seller labels back, so the report header shows the same words.
    Label2->setText(NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA")));
    Label6->setText(NomeCategoriaPessoa(QStringLiteral("VENDEDOR")));
    Label12->setText(NomeCategoriaPessoa(QStringLiteral("GRUPO")));
    cbOrdenacao->setCurrentIndex(0);
    PageControl1->setCurrentIndex(0);
    LkEmpresa->setFocus();
}

// The numbering and XML checks of the workbook read the firm's own NF-e in
// document order: ticking or clearing the box sets the three filters they
// need, telling each change.
void TfrmParRelatorioEntradaSaida::ckbVerificarNumeracaoXMLClick()
{
    // Each of the three filters is tested before it is changed, so the user is told just about
    // real changes; a second click in a row gives no message. Position 2 is "Documento".
    if (cbOrdenacao->currentIndex() != 2) {
        cbOrdenacao->setCurrentIndex(2);
        platform::ui::showWarning(QStringLiteral("Para verificar a numeração a ordenação foi alterada para Documento"));
    }
    if (lkModelo->keyValue().isNull() || lkModelo->keyValue().toInt() != 55) {
        lkModelo->setKeyValue(55);
        platform::ui::showWarning(QStringLiteral("Para verificar o XML o modelo do Sintegra foi alterado para NF-e modelo 55"));
    }
    if (!rdpProprio->isChecked()) {
        rdpProprio->setChecked(true);
        platform::ui::showWarning(QStringLiteral("Para verificar o XML o Tipo de Documento foi alterado para Próprio"));
    }
}

void TfrmParRelatorioEntradaSaida::btnPesquisarNaturezaOperacaoClick()
{
    const int id = SelecionaNaturezaOperacao();
    // 0 means nothing was picked, and the current choice then stays.
    if (id != 0)
        lkOperacao->setKeyValue(id);
}

// Gathers the controls into the options from which the selection is built. Filters not in use are
// left unset, so a fresh object with nothing filled in stands for no restriction.
reports::OpcoesOperacoes TfrmParRelatorioEntradaSaida::Opcoes() const
{
    reports::OpcoesOperacoes o;
    o.empresa = relOpChave(LkEmpresa);
    o.natureza = relOpChave(lkOperacao);
    o.classe = relOpChave(lkClasseOperacao);
    o.emitente = relOpChave(lkEmitente);
    o.grupoEmpresa = relOpChave(lkGrupoEmpresa);
    o.vendedor = relOpChave(lkVendedor);
    o.tecnico = relOpChave(lkTecnicoConserto);
    o.regiao = relOpChave(lkRegiaoVenda);
    o.fase = relOpChave(lkFaseOperacao);
    o.faseDiferente = ckbFaseDiferente->isChecked();
    // The dates count just while their box is ticked; the editors hold today's date even when
    // disabled.
    if (chkPeriodo->isChecked())
        o.emissao = reports::PeriodoOperacoes{DataInicial->date(), DataFinal->date()};
    if (chkDtEntradaSaida->isChecked())
        o.entradaSaida = reports::PeriodoOperacoes{DataIniEntradaSaida->date(), DataFimEntradaSaida->date()};
    if (ckbFaseProcesso->isChecked())
        o.periodoFase = reports::PeriodoOperacoes{dtInicialFaseProcesso->date(), dtFinalFaseProcesseo->date()};
    // The added entry is recognised by its text, not by its key of -1, and sets a flag in place of
    // a model. The text must match the one inserted in FormShow exactly.
    if (lkModelo->currentText() == QLatin1String("<TODOS PARA SINTEGRA>"))
        o.todosSintegra = true;
    else
        o.modelo = relOpChave(lkModelo);
    o.tipoDocIss = relOpChave(lkTipoDoc);
    // The codes do not follow the numbers in the box names: CheckBox5 is 3 and CheckBox3 is 5.
    // Ticking CheckBox1 and CheckBox5 sends 1 and 3.
    const std::pair<QCheckBox*, int> estoque[] = {{CheckBox1, 1}, {CheckBox2, 2}, {CheckBox5, 3},
                                                  {CheckBox6, 4}, {CheckBox3, 5}, {CheckBox4, 6}};
    for (const auto& [c, tipo] : estoque)
        if (c->isChecked())
            o.tiposEstoque << tipo;
    o.flags.compra = CheckBox_Compra->isChecked();
    o.flags.servicosRequisitados = cb_Servicos_Requisitados->isChecked();
    o.flags.servicosPrestados = cb_Servicos_Prestados->isChecked();
    o.flags.venda = CheckBox_Venda->isChecked();
    o.flags.bonificacao = cb_bonificacao->isChecked();
    o.flags.doacao = cb_Doacao->isChecked();
    o.flags.devolucao = cb_Devolucao->isChecked();
    o.flags.retorno = cb_Retorno->isChecked();
    // Codes of the document statuses. The boxes ticked at the start send 3, 4 and 5; codes 4 and 7
    // are the ones the report's detail handler keeps out of its totals.
    const std::pair<QCheckBox*, int> situacoes[] = {{chkAberto, 1}, {chkFechado, 2}, {chkImpresso, 3}, {chkCancelado, 4},
                                                    {chkEmEdicao, 6}, {chkExcluido, 7}, {chkArquivado, 5}};
    for (const auto& [c, st] : situacoes)
        if (c->isChecked())
            o.situacoes << st;
    o.tipoDocumento = rdpProprio->isChecked()     ? reports::TipoDocumentoOperacoes::Proprio
                      : rdpTerceiros->isChecked() ? reports::TipoDocumentoOperacoes::Terceiros
                                                  : reports::TipoDocumentoOperacoes::Todos;
    o.devolvido = rdgNaoDevolvido->isChecked() ? reports::DevolucaoOperacoes::NaoDevolvido
                  : rdgDevolvido->isChecked()  ? reports::DevolucaoOperacoes::Devolvido
                                               : reports::DevolucaoOperacoes::Todos;
    o.serie = edtSerie->text();
    // A combo without a current item has index -1, which becomes 0, the issue date.
    o.ordem = reports::OrdemOperacoes(qBound(0, cbOrdenacao->currentIndex(), 2));
    return o;
}

// Collects what changes the printing and not the selection: the optional bands, the title, the
// header texts and the number masks. Texts are taken as shown on the screen at the moment of the
// call.
ImpressaoOperacoes TfrmParRelatorioEntradaSaida::Impressao() const
{
    ImpressaoOperacoes p;
    p.produtos = cbDetalhes->isChecked();
    p.servicos = cbDetalhesServicos->isChecked();
    p.tecnicos = ckbInformacoesTecnicas->isChecked();
    p.origem = cbxDocOrigem->isChecked();
    p.gerados = chbGerado->isChecked();
    p.impostos = cbxImposto->isChecked();
    p.titulo = MaskEdit1->text();
    p.rotuloEmpresa = Label2->text() + QLatin1Char(':');
    p.empresa = LkEmpresa->currentText().isEmpty() ? QStringLiteral("<TODAS>") : LkEmpresa->currentText();
    p.rotuloVendedor = Label6->text() + QLatin1Char(':');
    p.vendedor = lkVendedor->currentText();
    p.rotuloFase = ckbFaseDiferente->isChecked() ? QStringLiteral("Fase Diferente de:") : QStringLiteral("Fase do Processo:");
    p.fase = lkFaseOperacao->currentText();
    // Blank when the issue period is not in use, so the header does not show dates that did not
    // filter anything.
    p.periodo = chkPeriodo->isChecked() ? DataInicial->text() + QStringLiteral(" a ") + DataFinal->text() : QString();
    const shared::DisplayMasks& m = shared::displayMasks();
    // A blank system mask does not overwrite the default held by ImpressaoOperacoes.
    if (!m.sMascaraValor.trimmed().isEmpty())
        p.mascaraValor = m.sMascaraValor.trimmed();
    if (!m.sMascaraQuantidade.trimmed().isEmpty())
        p.mascaraQuantidade = m.sMascaraQuantidade.trimmed();
    return p;
}

// Builds the selection shared by the report and the workbook, so the login's restriction applies
// to both. Callers treat an empty result as a stopped run.
std::optional<reports::SelecaoOperacoes> TfrmParRelatorioEntradaSaida::Selecao()
{
    platform::db::Transaction& tr = shared::mainConnection().IBTransaction;
    reports::UsuarioOperacoes u;
    u.codusuario = shared::logUser();
    const reports::RestricaoVendedor r = reports::LeRestricaoVendedor(tr, u.codusuario);
    if (r.restrito) {
        // A restricted login needs a linked person to be restricted to; with 0 there is none and
        // the request is refused.
        if (r.pessoa == 0)
            platform::ui::refuse(QStringLiteral(
                "Não será possível gerar este relatório, pois o acesso está restrito apenas às operações comerciais do "
                "vendedor logado e o usuário logado não possui vendedor vinculado."));
        platform::ui::showWarning(
            QStringLiteral("Serão mostradas apenas as Operações Comerciais vinculadas ao Vendedor/Comprador que está logado."));
        // Goes in beside the seller chosen in the dialog, which travels separately in Opcoes().
        u.vendedor = r.pessoa;
    }
    return reports::MontaSelecaoOperacoes(Opcoes(), u);
}

TfrmRelatorioEntradaSaida* TfrmParRelatorioEntradaSaida::btnConfirmarClick()
{
    const std::optional<reports::SelecaoOperacoes> selecao = Selecao();
    if (!selecao)
        return nullptr;
    const reports::SelecaoOperacoes& s = *selecao;
    auto rel = std::make_unique<TfrmRelatorioEntradaSaida>();
    // Passing the database and not a transaction selects the overload that opens one for this
    // report. The preview goes on reading after this method returns, so the report cannot depend
    // on a transaction that ends sooner.
    if (!rel->Carrega(shared::mainConnection().IBDezeridi, s, Impressao())) {
        platform::ui::messageBox(kRelOpSemDados, platform::ui::Icon::Information);
        return nullptr;
    }
    // Up to here the unique_ptr destroys the report if nothing is found. From here the preview
    // needs its layouts and rows, so the object must survive the end of this method.
    TfrmRelatorioEntradaSaida* shown = rel.release();
    shown->PreviewComposto();
    return shown;
}

void TfrmParRelatorioEntradaSaida::btnGeraPlanilhaClick() { GerarPlanilhaOperacoes(); }

// Writes the selection to a workbook and opens it. Returns the path, or a null string when the run
// stopped before a file was written.
QString TfrmParRelatorioEntradaSaida::GerarPlanilhaOperacoes()
{
    const std::optional<reports::SelecaoOperacoes> selecao = Selecao();
    if (!selecao)
        return QString();
    const reports::SelecaoOperacoes& s = *selecao;
    platform::db::Transaction& tr = shared::mainConnection().IBTransaction;
    const QString caminho = shared::workbookPath(platform::programFolder(), MaskEdit1->text().trimmed());
    const QString aviso = QStringLiteral("Aviso do Sistema");

    // Restores the buttons and hides the progress in its destructor, so that each return below,
    // and an exception too, leaves the dialog usable.
    struct Progresso {
        TfrmParRelatorioEntradaSaida* f;
        ~Progresso()
        {
            f->btnGeraPlanilha->setEnabled(true);
            f->btnConfirmar->setEnabled(true);
            f->lblAguarde->hide();
            f->Gauge->hide();
            f->Gauge->setValue(0);
        }
    } progresso{this};
    // The window stays responsive while the rows are written, but a second
    // run cannot start inside the first.
    btnGeraPlanilha->setEnabled(false);
    btnConfirmar->setEnabled(false);
    lblAguarde->show();
    Gauge->setValue(0);
    Gauge->show();
    // Lets the progress row be painted before the count, which may take a while.
    QCoreApplication::processEvents();

    // The count sets the end of the progress bar. It comes before the old file is removed, so a
    // selection without documents leaves an earlier workbook untouched.
    const int total = platform::db::scalarOr<int>(tr, reports::SqlContaPlanilhaOperacoes(s), s.params, 0);
    if (total == 0) {
        MostraMensagem(1);
        return QString();
    }
    Gauge->setMaximum(total);
    // A file that cannot be removed, for instance because it is open in Excel, stops the run
    // before anything is written.
    if (QFile::exists(caminho) && !QFile::remove(caminho)) {
        platform::ui::messageBox(QStringLiteral("Não foi possivel deletar o arquivo.\nFeche este arquivo caso esteja em uso."),
                                 platform::ui::Icon::Warning, platform::ui::Ok, aviso);
        return QString();
    }
    const QString semExcel = QStringLiteral(
        "O sistema não conseguiu criar o Arquivo, verifique se existe o\nprograma Excel instalado nesta maquina.");
    // Creates the missing folders of the path and succeeds if they already exist.
    if (!QDir().mkpath(QFileInfo(caminho).absolutePath())) {
        platform::ui::messageBox(semExcel, platform::ui::Icon::Warning, platform::ui::Ok, aviso);
        return QString();
    }

    reports::OpcoesPlanilhaOperacoes o;
    o.verificarNumeracao = ckbVerificarNumeracao->isChecked();
    o.ordem = Opcoes().ordem;
    o.mascaraValor = shared::displayMasks().sMascaraValor;
    o.progresso = [this](int linha, int) {
        // The bar moves on each row, but events are handled on every 50th: with 120 rows, at 50
        // and 100. That keeps the window alive without paying for it on each row.
        Gauge->setValue(linha);
        if (linha % 50 == 0)
            QCoreApplication::processEvents();
    };
    reports::ResultadoPlanilhaOperacoes res;
    try {
        res = reports::GravaPlanilhaOperacoes(tr, s, o, caminho, total);
    } catch (const platform::workbook::WorkbookError&) {
        platform::ui::messageBox(semExcel, platform::ui::Icon::Warning, platform::ui::Ok, aviso);
        return QString();
    }
    const QString nativo = QDir::toNativeSeparators(caminho);
    // An error reported in the result is not an exception: the rows before the failing document
    // are in the file. The message says so, and the incomplete workbook is still opened and its
    // path returned.
    if (!res.erro.isEmpty()) {
        platform::ui::messageBox(QStringLiteral("Ocorreu o seguinte erro no processamento: \n") + res.erro + QLatin1Char('\n')
                                     + res.documento + QStringLiteral(" Entre em contato com o administrador do sistema.\n\n")
                                     + QStringLiteral("O arquivo ") + nativo
                                     + QStringLiteral(" ficou incompleto: contém apenas os documentos anteriores a este."),
                                 platform::ui::Icon::Warning, platform::ui::Ok, aviso);
    } else {
        platform::ui::messageBox(QStringLiteral("O arquivo ") + nativo + QStringLiteral(" foi gravado com sucesso."),
                                 platform::ui::Icon::Information, platform::ui::Ok, aviso);
    }
    // Shown in addition to either message above, when the checks left warnings in the sheet.
    if (res.avisos)
        platform::ui::messageBox(QStringLiteral("IMPORTANTE:\n\nVerifique os avisos de alerta gerados na planilha!"),
                                 platform::ui::Icon::Information, platform::ui::Ok, aviso);
    shared::openWorkbook(caminho);
    return caminho;
}

/*
 * Turns the rows of a history search into a per-class summary, two worksheets and a saved
 * workbook. Each public sheet function holds only a table of columns (title, source column, kind
 * of cell) and passes it to planilhaHistorico, which writes the titles and then has
 * escreveLinhaHistorico fill each row by kind. GravaPlanilhaHistorico is a separate last step that
 * writes a finished plan to disk. No query is run here, so the output covers the rows of the table
 * received.
 */
#include "stock/UnSaidasHistoricoMovimento.h"

#include "platform/workbook/Workbook.h"
#include "shared/UnTexto.h"

#include <map>

namespace stock {

using platform::workbook::CellFormat;
using platform::workbook::SheetPlan;

ResumoClassesHistorico ResumoClasses(const TabelaHistorico& itens)
{
    // The map groups the items and also sorts the classes by name. Its order compares character
    // codes, so the label for items without a class, which begins with `<`, comes before names
    // that begin with a letter.
    std::map<QString, LinhaClasseHistorico> porClasse;
    ResumoClassesHistorico r;
    for (int i = 0; i < itens.size(); ++i) {
        QString classe = itens.texto(i, QStringLiteral("DS_CLASSE_OPERACAO"));
        if (classe.isEmpty())
            classe = QStringLiteral("<Não Informada>");
        // A class seen for the first time is created here with zero totals and valorVisivel true,
        // the start value the running `&&` below depends on.
        LinhaClasseHistorico& l = porClasse[classe];
        l.classe = classe;
        ++l.operacoes;
        const Decimal qt = itens.decimal(i, QStringLiteral("QT_PRODUTO"));
        const Decimal valor = itens.decimal(i, QStringLiteral("VL_TOTAL"));
        l.quantidade += qt;
        l.valor += valor;
        // Only an exact "N" hides the price; an empty or other mark counts as visible. One hidden
        // item is enough to turn the flag off for its class and for the grand total, and later
        // visible items do not turn it back on. Quantities and values are added either way.
        const bool visivel = itens.texto(i, QStringLiteral("ST_PRECO_VISIVEL")) != QLatin1String("N");
        l.valorVisivel = l.valorVisivel && visivel;
        ++r.operacoes;
        r.quantidade += qt;
        r.valor += valor;
        r.valorVisivel = r.valorVisivel && visivel;
    }
    for (auto& [classe, l] : porClasse)
        r.linhas.append(l);
    return r;
}

namespace {

// Describes one sheet column. The pointers are not owned, so they must outlive the table; the
// tables below use string literals.
struct ColunaPlanilhaHistorico {
    // Read as UTF-8 because of the accents; "@empresa" is a marker that planilhaHistorico replaces
    // with the configured category name.
    const char* titulo;
    // Converted as Latin-1, so column names must stay plain ASCII.
    const char* coluna;
    char tipo;  // 'S' text, 'D' date, 'F' amount, 'Q' quantity mask, '4' four places
};

// Kinds of the cells of one row; numbers through the Decimal of the row.
void escreveLinhaHistorico(SheetPlan& s, int linha, const TabelaHistorico& t, int i,
                           const std::vector<ColunaPlanilhaHistorico>& colunas, const CellFormat& quantidade)
{
    CellFormat valor, quatro, data;
    valor.numberFormat = platform::workbook::numberFormatCode(QStringLiteral("###,###,##0.00"));
    quatro.numberFormat = platform::workbook::numberFormatCode(QStringLiteral("###,##0.0000"));
    data.numberFormat = QStringLiteral("dd/mm/yyyy");
    for (int c = 0; c < int(colunas.size()); ++c) {
        const ColunaPlanilhaHistorico& k = colunas[size_t(c)];
        const QString nome = QLatin1String(k.coluna);
        switch (k.tipo) {
        case 'D': {
            // A missing or invalid date leaves the cell out instead of writing a date that does
            // not exist.
            const QDate d = t.valor(i, nome).toDate();
            if (d.isValid())
                s.date(linha, c + 1, d, data);
            break;
        }
        case 'F': s.number(linha, c + 1, t.decimal(i, nome), valor); break;
        case 'Q': s.number(linha, c + 1, t.decimal(i, nome), quantidade); break;
        case '4': s.number(linha, c + 1, t.decimal(i, nome), quatro); break;
        // A kind with no case of its own is written as text, so a mistyped letter in a table shows
        // up as a text column, not as an error.
        default: s.text(linha, c + 1, t.texto(i, nome)); break;
        }
    }
}

SheetPlan planilhaHistorico(const TabelaHistorico& t, const std::vector<ColunaPlanilhaHistorico>& colunas,
                            const CellFormat& quantidade, const PassoPlanilhaHistorico& passo)
{
    SheetPlan s;
    CellFormat negrito;
    negrito.bold = true;
    const QString empresa = NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA"));
    for (int c = 0; c < int(colunas.size()); ++c) {
        const QString titulo = QString::fromUtf8(colunas[size_t(c)].titulo);
        s.text(1, c + 1, titulo == QLatin1String("@empresa") ? empresa : titulo, negrito);
    }
    // Item i goes to row i + 2, below the titles: item 0 reports 1 and is written to row 2.
    for (int i = 0; i < t.size(); ++i) {
        if (passo)
            passo(i + 1, t.size());
        escreveLinhaHistorico(s, i + 2, t, i, colunas, quantidade);
    }
    return s;
}

}  // namespace

SheetPlan PlanilhaHistoricoProdutos(const TabelaHistorico& itens, const QString& mascaraQuantidade,
                                    const PassoPlanilhaHistorico& passo)
{
    // Built once, on the first call. The order here is the order of the columns in the sheet, and
    // titles and cells both follow it, so a column can be moved by moving its line.
    static const std::vector<ColunaPlanilhaHistorico> colunas{
        {"Data", "DT_SAIDA_ENTRADA", 'D'},
        {"Classe Operação", "DS_CLASSE_OPERACAO", 'S'},
        {"Código do produto", "CD_PRODUTO", 'S'},
        {"Produto", "NM_PRODUTO", 'S'},
        {"Tipo do Produto", "NM_TP_PRODUTO", 'S'},
        {"Grupo do Produto", "NM_GR_PRODUTO", 'S'},
        {"Quantidade", "QT_PRODUTO", 'Q'},
        {"Unid.", "DS_UNIDADE", 'S'},
        {"Preço Unitário", "VL_UNITARIO", 'Q'},
        {"Frete Unitário", "VL_FRETE_UNIT", '4'},
        {"@empresa", "NM_PESSOA", 'S'},
        {"Série", "DS_SERIE_NF", 'S'},
        {"Documento", "NR_NOTA_FISCAL", 'S'},
        {"Emissão", "DT_EMISSAO", 'D'},
        {"Remetente / Destinatário", "NOMEDESTINATARIO", 'S'},
        {"Nat. de  Operação", "NM_NATUREZA_INTERNO", 'S'},
        {"Representante", "NM_VENDEDOR", 'S'},
        {"Prazo p/ Entrega", "DS_PRAZO_ENTREGA", 'S'},
        {"Fase do Processo", "DS_SITUACAO_ORCAMENTO", 'S'},
        {"Data da Fase", "DT_SITUACAO_ORCAMENTO", 'D'},
        {"Observações da Fase", "DS_MOTIVO_FINALIZACAO", 'S'},
    };
    CellFormat quantidade;
    quantidade.numberFormat = platform::workbook::numberFormatCode(mascaraQuantidade);
    return planilhaHistorico(itens, colunas, quantidade, passo);
}

SheetPlan PlanilhaHistoricoDocumentos(const TabelaHistorico& documentos, const PassoPlanilhaHistorico& passo)
{
    static const std::vector<ColunaPlanilhaHistorico> colunas{
        {"@empresa", "NM_EMPRESA", 'S'},
        {"Série", "DS_SERIE_NF", 'S'},
        {"Documento", "NR_NOTA_FISCAL", 'S'},
        {"Emissão", "DT_EMISSAO", 'D'},
        {"Valor Total", "VL_TOTAL_NF", 'F'},
        {"Remetente / Destinatário", "NM_PESQUISA", 'S'},
        {"Nat. de  Operação", "NM_NATUREZA_INTERNO", 'S'},
        {"Representante", "NM_VENDEDOR", 'S'},
    };
    // No column of this table has kind 'Q', so an empty quantity format is enough; adding such a
    // column would need the mask passed in as well.
    return planilhaHistorico(documentos, colunas, {}, passo);
}

QString NomePlanilhaHistoricoProdutos() { return QStringLiteral("Consultar Histórico Comercial"); }
QString NomePlanilhaHistoricoDocumentos() { return QStringLiteral("Consulta Histórico de Documentos"); }

void GravaPlanilhaHistorico(const SheetPlan& plano, const QString& caminho)
{
    // The sheet has to be written in full before the writer is closed.
    platform::workbook::Writer w(caminho);
    plano.writeTo(w.addSheet(QStringLiteral("Plan1")));
    w.close();
}

}  // namespace stock

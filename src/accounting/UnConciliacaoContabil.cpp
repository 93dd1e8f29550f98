/*
 * Builds a spreadsheet that sets the fiscal documents of one company and period against their
 * goods cost, split by cost centre. GeraPlanilhaConciliacao drives the run: it checks the
 * parameters, has LeDadosConciliacao collect everything into memory, derives the path and only
 * then writes the workbook. Both document queries share one filter and one parameter list, so
 * documents and costs are chosen by the same conditions. Costs are joined to their documents by id
 * in memory, and columns follow the order in which the cost centres were read.
 */
#include "accounting/UnConciliacaoContabil.h"

#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"
#include "shared/UnShell.h"
#include "shared/UnTexto.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <stdexcept>

namespace accounting {

using platform::Decimal;
using platform::ui::Icon;

namespace {

// Returns the where clause and fills the matching bindings together, so text and parameters stay
// in step. The clause names its columns through the alias mc, so a statement that appends it must
// join mov_nf_comercio under that alias.
QString filtroDocumentos(const ParametrosConciliacao& p, platform::db::Params& params)
{
    QString sql = QStringLiteral(" where mc.dt_sintegra between :inicio and :fim and mc.id_st_nf in (2, 3)"
                                 " and mc.id_empresa = :empresa and mc.id_tp_mov_estoque = :tipo");
    // This assignment replaces whatever params held, so the optional bindings below must come
    // after it.
    params = {{"inicio", p.inicio}, {"fim", p.fim}, {"empresa", p.idEmpresa}, {"tipo", p.entrada ? 1 : 2}};
    // A binding is added only along with its condition; with id 0 neither appears and all persons
    // are taken.
    if (p.idDestinatario > 0) {
        sql += QStringLiteral(" and mc.id_destinatario_remetente = :pessoa");
        params.push_back({QStringLiteral("pessoa"), p.idDestinatario});
    }
    if (p.idNatureza > 0) {
        sql += QStringLiteral(" and mc.id_nat_operacao = :natureza");
        params.push_back({QStringLiteral("natureza"), p.idNatureza});
    }
    return sql;
}

}  // namespace

// Reads the cost centres, then the documents, then the costs grouped by document and cost centre.
// Every cost centre is returned, even one without cost in the period, so each gets a column.
DadosConciliacao LeDadosConciliacao(const ParametrosConciliacao& p)
{
    auto& tr = shared::mainConnection().IBTransaction;
    DadosConciliacao dados;
    for (platform::db::Rows r = platform::db::open(
             tr, QStringLiteral("select id_centro_custo, nm_centro_custo from tab_centro_custo order by nm_centro_custo, id_centro_custo"));
         !r.eof(); r.next())
        dados.centros.push_back({r[0].asInteger(), r[1].asString().trimmed()});
    platform::db::Params params;
    const QString filtro = filtroDocumentos(p, params);
    // Maps a document id to its index in dados.documentos. An index stays valid while the vector
    // grows, where a pointer or reference could dangle.
    QHash<int, size_t> posicao;
    for (platform::db::Rows r = platform::db::open(
             tr, QStringLiteral("select mc.id_nf_comercio, mc.dt_saida_entrada, mc.ds_serie_nf, mc.nr_nota_fiscal, tno.cd_cfop,"
                                " pe.nm_pessoa, mc.vl_total_nf"
                                " from mov_nf_comercio mc"
                                " inner join tab_nat_operacao tno on tno.id_nat_operacao = mc.id_nat_operacao"
                                " inner join cad_pessoa pe on pe.id_pessoa = mc.id_destinatario_remetente")
                 + filtro + QStringLiteral(" order by mc.dt_sintegra, mc.ds_serie_nf, mc.nr_nota_fiscal, mc.id_nf_comercio"),
             params);
         !r.eof(); r.next()) {
        DocumentoConciliacao d;
        d.idNfComercio = r[0].asInteger();
        // The date shown is dt_saida_entrada, while the filter and the sort use dt_sintegra. A row
        // can therefore show a date outside the chosen period or out of sequence.
        d.data = r[1].asDate();
        d.serie = r[2].asString().trimmed();
        d.numero = r[3].asInt64();
        d.cfop = r[4].asString().trimmed();
        d.pessoa = r[5].asString().trimmed();
        d.valor = r[6].asDecimal();
        posicao.insert(d.idNfComercio, dados.documentos.size());
        dados.documentos.push_back(d);
    }
    if (dados.documentos.empty())
        return dados;
    // Entries at the items' real cost; exits at the average unit cost of the
    // product in the company on the fiscal-book date times the quantity.
    const QString custo = p.entrada
        ? QStringLiteral("sum(coalesce(mci.vl_custo_real, 0))")
        : QStringLiteral("sum(coalesce((select rpe.vl_custo_medio_unit from rpe_individual(mc.id_empresa, cp.id_produto,"
                         " mc.dt_sintegra, 4) rpe) * mci.qt_produto, 0))");
    // Products without a cost centre are grouped under 0. A document without items yields no row
    // here and keeps temItens false.
    for (platform::db::Rows r = platform::db::open(
             tr, QStringLiteral("select mci.id_nf_comercio, coalesce(cp.id_centro_custo, 0), ") + custo
                     + QStringLiteral(" from mov_nf_comercio_item mci"
                                      " inner join mov_nf_comercio mc on mc.id_nf_comercio = mci.id_nf_comercio"
                                      " inner join cad_produto cp on cp.id_produto = mci.id_produto")
                     + filtro + QStringLiteral(" group by mci.id_nf_comercio, coalesce(cp.id_centro_custo, 0)"),
             params);
         !r.eof(); r.next()) {
        auto it = posicao.find(r[0].asInteger());
        // The document query also joins the operation type and the person, which this one does
        // not. A document dropped by those joins can still turn up here and is skipped.
        if (it == posicao.end())
            continue;
        DocumentoConciliacao& d = dados.documentos[*it];
        d.temItens = true;
        // Rounding is done per document and cost centre, before any total. Two groups of 10.004
        // count as 10.00 each and total 20.00, not 20.01.
        d.custos[r[1].asInteger()] += Arredonda(r[2].asDecimal(), 2);
    }
    return dados;
}

void GravaPlanilhaConciliacao(const QString& caminho, const ParametrosConciliacao& p, const DadosConciliacao& dados)
{
    namespace wb = platform::workbook;
    wb::Writer w(caminho);
    wb::Sheet& s = w.addSheet();
    wb::CellFormat negrito;
    negrito.bold = true;
    wb::CellFormat valor;
    valor.numberFormat = wb::maskFormatCode(QStringLiteral("###.##0,00"));
    wb::CellFormat valorNegrito = valor;
    valorNegrito.bold = true;
    wb::CellFormat data;
    data.numberFormat = QStringLiteral("dd/mm/yyyy");
    const QString rotulos[6][2] = {
        {QStringLiteral("Nome do Relatório:"), p.nomeRelatorio},
        {NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA")) + QLatin1Char(':'), p.textoEmpresa},
        {QStringLiteral("Período de:"),
         p.inicio.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" à ") + p.fim.toString(QStringLiteral("dd/MM/yyyy"))},
        {QStringLiteral("Tipo de Movimento:"), p.entrada ? QStringLiteral("Entrada") : QStringLiteral("Saída")},
        {QStringLiteral("Remetente/Destinatário:"), p.textoDestinatario.isEmpty() ? QStringLiteral("<TODOS>") : p.textoDestinatario},
        {QStringLiteral("Natureza de Operação:"), p.textoNatureza.isEmpty() ? QStringLiteral("<TODAS>") : p.textoNatureza},
    };
    for (int i = 0; i < 6; ++i) {
        s.writeText(i, 0, rotulos[i][0], negrito);
        s.writeText(i, 1, rotulos[i][1]);
    }
    // Rows count from 0: the six headings fill rows 0 to 5, row 6 stays empty and the documents
    // start at row 8.
    const int linhaTitulo = 7;
    const QString titulos[] = {QStringLiteral("Entrada"), QStringLiteral("Série"), QStringLiteral("Documento"),
                               QStringLiteral("CFOP"), QStringLiteral("Remetente/Destinatário"), QStringLiteral("Valor da NF")};
    for (int c = 0; c < 6; ++c)
        s.writeText(linhaTitulo, c, titulos[c], negrito);
    const int nCentros = int(dados.centros.size());
    QHash<int, int> coluna;  // cost centre id -> column
    for (int i = 0; i < nCentros; ++i) {
        coluna.insert(dados.centros[size_t(i)].id, 6 + i);
        s.writeText(linhaTitulo, 6 + i, dados.centros[size_t(i)].nome, negrito);
    }
    // Cost centres start at column 6. With three of them they take columns 6 to 8, "<Não
    // Informado>" takes 9 and "Custo Total" 10.
    const int colNaoInformado = 6 + nCentros, colTotal = colNaoInformado + 1;
    s.writeText(linhaTitulo, colNaoInformado, QStringLiteral("<Não Informado>"), negrito);
    s.writeText(linhaTitulo, colTotal, QStringLiteral("Custo Total"), negrito);
    std::vector<Decimal> totaisCentro(static_cast<size_t>(nCentros));
    Decimal totalValor, totalNaoInformado, totalCusto;
    int linha = linhaTitulo + 1, quantidade = 0;
    for (const DocumentoConciliacao& d : dados.documentos) {
        ++quantidade;
        if (d.data.isValid())
            s.writeDate(linha, 0, d.data, data);
        s.writeText(linha, 1, d.serie);
        s.writeNumber(linha, 2, double(d.numero));
        s.writeText(linha, 3, d.cfop);
        s.writeText(linha, 4, d.pessoa);
        s.writeDecimal(linha, 5, d.valor, valor);
        // The total adds values rounded to two decimals, while the cell receives the value as
        // read.
        totalValor += Arredonda(d.valor, 2);
        Decimal custoDocumento;
        // Without items the cost centre cells stay blank instead of showing zeros; "Custo Total"
        // is still written.
        if (d.temItens) {
            std::vector<Decimal> celulas(static_cast<size_t>(nCentros));
            Decimal naoInformado;
            for (const auto& [id, custo] : d.custos) {
                auto c = coluna.find(id);
                // Cost under id 0, or under a centre that has no column, goes to "<Não
                // Informado>", so the row still adds up. With centres 4 and 9 in columns 6 and 7,
                // costs of 5.00 under 0 and 12.50 under 9 put 12.50 in column 7, 5.00 in column 8
                // and 17.50 in the total.
                if (id == 0 || c == coluna.end()) {
                    naoInformado += custo;
                    totalNaoInformado += custo;
                } else {
                    celulas[size_t(*c - 6)] += custo;
                    totaisCentro[size_t(*c - 6)] += custo;
                }
                custoDocumento += custo;
            }
            for (int i = 0; i < nCentros; ++i)
                s.writeDecimal(linha, 6 + i, celulas[size_t(i)], valor);
            s.writeDecimal(linha, colNaoInformado, naoInformado, valor);
        }
        s.writeDecimal(linha, colTotal, custoDocumento, valor);
        totalCusto += custoDocumento;
        ++linha;
    }
    // After the loop linha is the row just below the last document. The number under "Documento"
    // is the count of documents.
    s.writeText(linha, 0, QStringLiteral("Total do Período:"), negrito);
    s.writeNumber(linha, 2, quantidade, negrito);
    s.writeDecimal(linha, 5, totalValor, valorNegrito);
    for (int i = 0; i < nCentros; ++i)
        s.writeDecimal(linha, 6 + i, totaisCentro[size_t(i)], valorNegrito);
    s.writeDecimal(linha, colNaoInformado, totalNaoInformado, valorNegrito);
    s.writeDecimal(linha, colTotal, totalCusto, valorNegrito);
    s.fitColumns();
    w.close();
}

QString CaminhoPlanilhaConciliacao(const QString& nome)
{
    QString limpo = RemoveCaracteresArquivo(nome);
    limpo.remove(QStringLiteral(".."));
    limpo.remove(QRegularExpression(QStringLiteral("[\\x00-\\x1f/\\\\]")));
    limpo = limpo.trimmed();
    // Tested after the cleaning, which can empty a name that was not blank before.
    if (limpo.isEmpty())
        platform::ui::refuse(QStringLiteral("Informe o nome para o relatório"));
    const QString pasta = platform::joinPath(platform::programFolder(), QStringLiteral("Excel"));
    // mkpath also succeeds when the folder already exists, so only a real failure throws.
    if (!QDir().mkpath(pasta))
        throw std::runtime_error((QStringLiteral("Não pode ser Criado o Diretório ") + QDir::toNativeSeparators(pasta)).toStdString());
    return platform::joinPath(pasta, limpo + QStringLiteral(".xlsx"));
}

// The checks have no return of their own and rely on refuse not coming back. A period that ends
// before it starts is not tested: the SQL between then matches nothing and the run ends with the
// no-record message.
QString GeraPlanilhaConciliacao(const ParametrosConciliacao& p)
{
    if (!p.inicio.isValid())
        platform::ui::refuse(QStringLiteral("Informe a data inicial para pesquisa."), Icon::Warning, QStringLiteral("Aviso do Sistem"));
    if (!p.fim.isValid())
        platform::ui::refuse(QStringLiteral("Informe a data final para pesquisa."), Icon::Warning, QStringLiteral("Aviso do Sistem"));
    if (p.nomeRelatorio.trimmed().isEmpty())
        platform::ui::refuse(QStringLiteral("Informe o nome para o relatório"));
    // The filter always compares the company, so 0 cannot mean all here as it does for person and
    // operation type.
    if (p.idEmpresa <= 0)
        platform::ui::refuse(QStringLiteral("Informe a Nossa Zodurad."));
    const DadosConciliacao dados = LeDadosConciliacao(p);
    if (dados.documentos.empty())
        platform::ui::refuse(QStringLiteral("Não foi encontrado nenhum registro para geração do arquivo."), Icon::Information);
    // Called only once there are documents, because it creates the folder as a side effect.
    const QString caminho = CaminhoPlanilhaConciliacao(p.nomeRelatorio);
    GravaPlanilhaConciliacao(caminho, p, dados);
    return caminho;
}

}  // namespace accounting

/*
 * Keeps the saved definition of a report: its columns, its sort keys and the values of its
 * filters, one row per value in tab_relatorio_parametro. The readers run on the caller's
 * transaction, while the Grava functions take the database and replace the old rows inside one
 * transaction of their own. What GravaFiltro saves comes back through leSalvos, whose values the
 * selecao builders turn into the statements behind the individual selection lists. A filter must
 * therefore be saved before the lists that depend on it are read again. The table kFiltros,
 * addressed by tab and place, decides which kind of value a filter holds and where its options
 * come from.
 */
#include "reports/UnDetalhesRelatorio.h"

#include "platform/core/Messages.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/UnFuncaoQuorvel.h"

#include <map>

using platform::db::Database;
using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;

namespace reports {

namespace {

// One save of the definition: its own transaction, committed only when
// every step went through (rolled back by the destructor otherwise).
template <typename Body>
void unidadeDefinicao(Database& database, Body&& body)
{
    Transaction tr(&database, Transaction::EndAction::Rollback);
    body(tr);
    tr.commit();
}

// The pattern that finds the text anywhere: "%", "_" and the escape
// character itself stand for themselves.
QString padraoContem(const QString& texto)
{
    // For the text 50% the result is %50\%%: the outer signs match anything around the text and
    // the escaped one matches a real percent sign. The statement using the pattern must declare
    // the backslash as its escape character, as InformacoesDisponiveis does.
    QString escapado;
    for (QChar c : texto) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escapado += QLatin1Char('\\');
        escapado += c;
    }
    return QLatin1Char('%') + escapado + QLatin1Char('%');
}

// Collects the first column of each row in the order the statement gives, so the caller's select
// must put the caption first and carry its own order by.
QStringList legendas(Transaction& tr, const QString& sql, const Params& params)
{
    QStringList lista;
    for (Rows r = platform::db::open(tr, sql, params); !r.eof(); r.next())
        lista << r[0].asString();
    return lista;
}

// --- the filter catalogue of the screen ----------------------------------------

struct DefinicaoFiltro {
    // Tab of the screen: 1 customers, 2 products, 3 sellers, 4 operations, the same numbers
    // OpcoesFiltro switches on and fix_relatorio_filtro holds in id_relatorio_tabela.
    int aba;
    // Matches no_item_combo in the database. The selecao functions, posicaoEstados and
    // PosicaoSelecaoIndividual use these places as plain numbers, so moving a filter to another
    // place means changing them and the catalogue rows together.
    int posicao;
    TipoFiltro tipo;
    const char* titulo;
    const char* tituloColuna;  // null: the title
    const char* fonte;         // key, text; null: computed
    int corte;                 // characters of the text kept
};

// Each source selects the key first and the text second; for the Estados kind the key is the
// state's letters. An Opcoes row with a null source is either the tab's individual selection or a
// city list, and OpcoesFiltro tells them apart by the place. The sources are read as Latin-1 and
// the titles as UTF-8, so accented letters belong in the titles alone.
constexpr DefinicaoFiltro kFiltros[] = {
    {1, 0, TipoFiltro::Opcoes, "Categoria", nullptr,
     " select id_relatorio_categoria, ds_relatorio_categoria from fix_relatorio_categoria order by ds_relatorio_categoria", 90},
    {1, 1, TipoFiltro::Opcoes, "Potencial", nullptr, " select id_potencial, ds_potencial from fix_potencial order by ds_potencial", 90},
    {1, 2, TipoFiltro::Opcoes, "Região de venda", nullptr,
     " select id_regiao_venda, nm_regiao_venda from tab_regiao_venda order by nm_regiao_venda", 90},
    {1, 3, TipoFiltro::Opcoes, "Ramo de Atividade", nullptr, " select id_atividade, nm_atividade from tab_atividade order by nm_atividade", 90},
    {1, 4, TipoFiltro::Opcoes, "Grupo da Zodurad", nullptr,
     " select id_grupo_empresa, nm_grupo_empresa from tab_grupo_empresa order by nm_grupo_empresa", 90},
    {1, 5, TipoFiltro::Periodo, "Data do Cadastro", nullptr, nullptr, 90},
    {1, 6, TipoFiltro::Opcoes, "Situação", nullptr,
     " select id_relatorio_situacao, ds_relatorio_situacao from fix_relatorio_situacao order by ds_relatorio_situacao", 90},
    {1, 7, TipoFiltro::Estados, "Estado", nullptr, " select sg_estado, nm_estado from tab_estado order by nm_estado", 90},
    {1, 8, TipoFiltro::Opcoes, "Cidade", nullptr, nullptr, 90},
    {1, 9, TipoFiltro::Opcoes, "Seleção Individual", "Cliente", nullptr, 90},
    {2, 0, TipoFiltro::Opcoes, "Fabricante", nullptr,
     " select id_pessoa, nm_pesquisa from cad_pessoa where ct_fabrica = 'S' order by nm_pesquisa", 90},
    {2, 1, TipoFiltro::Opcoes, "Tipo de produto", nullptr, " select id_tp_produto, nm_tp_produto from tab_tipo_produto order by nm_tp_produto", 90},
    {2, 2, TipoFiltro::Opcoes, "Grupo de produto", nullptr,
     " select id_gr_produto, nm_gr_produto from tab_grupo_produto order by nm_gr_produto", 90},
    {2, 3, TipoFiltro::Opcoes, "Aplicação de produto", nullptr,
     " select id_atividade, nm_atividade from tab_atividade order by nm_atividade", 90},
    {2, 4, TipoFiltro::Opcoes, "Centro de Custo", nullptr,
     " select id_centro_custo, nm_centro_custo from tab_centro_custo order by nm_centro_custo", 90},
    {2, 5, TipoFiltro::DisponivelVenda, "Disponível para Venda", nullptr, nullptr, 90},
    {2, 6, TipoFiltro::Opcoes, "Seleção Individual", "Produto", nullptr, 90},
    {3, 0, TipoFiltro::Estados, "Estado", nullptr, " select sg_estado, nm_estado from tab_estado order by nm_estado", 90},
    {3, 1, TipoFiltro::Opcoes, "Cidade", nullptr, nullptr, 90},
    {3, 2, TipoFiltro::Opcoes, "Supervisor", nullptr,
     " select id_representante, nm_pesquisa from cad_pessoa where not (id_representante is null) order by nm_pesquisa", 90},
    {3, 3, TipoFiltro::Opcoes, "Região de venda", nullptr,
     " select id_regiao_venda, nm_regiao_venda from tab_regiao_venda order by nm_regiao_venda", 90},
    {3, 4, TipoFiltro::Opcoes, "Seleção Individual", "Vendedor", nullptr, 90},
    {4, 0, TipoFiltro::Opcoes, "Classe de Operação", "Classe",
     " select id_classe_operacao, ds_classe_operacao from tab_classe_operacao order by ds_classe_operacao", 90},
    {4, 1, TipoFiltro::Opcoes, "Tipo de Operação", nullptr,
     " select id_relatorio_tp_operacao, ds_relatorio_tp_operacao from FIX_RELATORIO_TP_OPERACAO order by ds_relatorio_tp_operacao", 90},
    {4, 2, TipoFiltro::Opcoes, "Tipo de Movimento de Estoque", nullptr,
     " select ID_TP_MOV_ESTOQUE, DS_TP_MOV_ESTOQUE from FIX_TP_MOV_ESTOQUE order by DS_TP_MOV_ESTOQUE", 30},
    {4, 3, TipoFiltro::Opcoes, "Seleção Individual", "Natureza de Operação", nullptr, 200},
};

// Returns a pointer into the constant table, valid for the whole run, or null for a pair the table
// does not have. Callers must test it: tab 2 ends at place 6, so (2, 7) gives null.
const DefinicaoFiltro* definicaoFiltro(int aba, int posicao)
{
    for (const DefinicaoFiltro& d : kFiltros)
        if (d.aba == aba && d.posicao == posicao)
            return &d;
    return nullptr;
}

// The place of the state filter of a tab whose cities are listed.
int posicaoEstados(int aba) { return aba == 3 ? 0 : 7; }

// The values the model has saved for the filters of a tab, by place.
struct Salvos {
    // Filled for each saved row, before its values are looked at. An entry in one of the maps
    // below therefore implies one here, which is why the builders may call filtro.at(place) after
    // testing just the value map.
    std::map<int, int> filtro;  // place -> filter key, for each place with rows
    // Option keys in the order they were saved. A place has an entry when at least one key was
    // found, so count(place) also means that the list is not empty.
    std::map<int, QList<int>> chaves;
    std::map<int, QStringList> estados;
    // Present when both dates of the row are filled; a row with a single date leaves no period.
    std::map<int, std::pair<QDate, QDate>> periodos;
    std::map<int, QString> disponivel;
    bool tem(int posicao) const { return filtro.count(posicao) > 0; }
};

// Groups the rows of one tab by place. Three ticked options with keys 2, 5 and 7 at place 1 are
// three rows, and give chaves[1] = {2, 5, 7} with a single filtro[1].
Salvos leSalvos(Transaction& tr, int idRelatorio, int aba)
{
    Salvos s;
    for (Rows r = platform::db::open(tr,
                                     QStringLiteral(" select f.no_item_combo, p.id_relatorio_filtro, p.id_opcao_filtro, p.sg_estado,"
                                                    " p.dt_inicial, p.dt_final, p.st_disponivel_venda"
                                                    " from tab_relatorio_parametro p"
                                                    " join fix_relatorio_filtro f on (f.id_relatorio_filtro = p.id_relatorio_filtro)"
                                                    " where p.id_relatorio = :r and f.id_relatorio_tabela = :aba"
                                                    " order by p.id_relatorio_parametro"),
                                     {{"r", idRelatorio}, {"aba", aba}});
         !r.eof(); r.next()) {
        const int pos = r["NO_ITEM_COMBO"].asInteger();
        s.filtro[pos] = r["ID_RELATORIO_FILTRO"].asInteger();
        // GravaFiltro fills the value column of the filter's kind and leaves the others out of the
        // insert, so each column is tested by itself here and a null one adds no entry.
        if (!r["ID_OPCAO_FILTRO"].isNull())
            s.chaves[pos] << r["ID_OPCAO_FILTRO"].asInteger();
        const QString estado = r["SG_ESTADO"].asString().trimmed();
        if (!estado.isEmpty())
            s.estados[pos] << estado;
        if (!r["DT_INICIAL"].isNull() && !r["DT_FINAL"].isNull())
            s.periodos[pos] = {r["DT_INICIAL"].asDate(), r["DT_FINAL"].asDate()};
        if (!r["ST_DISPONIVEL_VENDA"].isNull())
            s.disponivel[pos] = r["ST_DISPONIVEL_VENDA"].asString().trimmed();
    }
    return s;
}

// A statement being assembled with its parameters.
struct Montagem {
    QString sql;
    Params params;
    // Names the parameters by their count, p1, p2 and so on, and stores the value at once. Two
    // calls within one argument list may run in either order, so p1 can be the report or the
    // filter; each name still belongs to its own value. Parameters with names of this form must
    // not be added by hand.
    QString parametro(const QVariant& valor)
    {
        const QString nome = QStringLiteral("p%1").arg(params.size() + 1);
        params.emplace_back(nome, valor);
        return QLatin1Char(':') + nome;
    }
    // " and <coluna> in (the keys saved for that filter)": read from the
    // saved rows themselves, so the list has no length limit.
    void chavesSalvas(const QString& coluna, int idRelatorio, int idFiltro)
    {
        // The three places are filled by one arg call, so text that has been put in is not
        // searched again for place markers. The column name becomes part of the statement and
        // comes from literals in this code; report and filter travel as parameters.
        sql += QStringLiteral(" and %1 in (select pp.id_opcao_filtro from tab_relatorio_parametro pp where pp.id_relatorio = %2"
                              " and pp.id_relatorio_filtro = %3)")
                   .arg(coluna, parametro(idRelatorio), parametro(idFiltro));
    }
    // The same test for filters that keep the state's letters instead of a numeric key. The column
    // is passed without an alias when the statement reads tab_cidade alone, as the city list does.
    void estadosSalvos(const QString& coluna, int idRelatorio, int idFiltro)
    {
        sql += QStringLiteral(" and (%1 in (select pp.sg_estado from tab_relatorio_parametro pp where pp.id_relatorio = %2"
                              " and pp.id_relatorio_filtro = %3))")
                   .arg(coluna, parametro(idRelatorio), parametro(idFiltro));
    }
};

// "<alias>.<column> = 'S'" for each saved key of a catalogue of flag columns.
QStringList condicoesColunas(Transaction& tr, const QString& sqlNome, const QString& alias, const QList<int>& chaves)
{
    // Looks up the column name of each key with a query of its own. Keys without a name in the
    // catalogue are dropped, so the list can come back empty, and callers must check that before
    // writing the parentheses around it.
    QStringList termos;
    for (int chave : chaves) {
        const QString nome = platform::db::scalarOr<QString>(tr, sqlNome, {{"chave", chave}}, QString());
        // A column name cannot be bound as a parameter, so it goes into the statement's text,
        // after passing through NomeColunaCatalogoRelatorio.
        if (!nome.trimmed().isEmpty())
            termos << alias + QLatin1Char('.') + NomeColunaCatalogoRelatorio(nome) + QStringLiteral(" = 'S'");
    }
    return termos;
}

// The inner join leaves out people who have no address marked st_fatura = 'S'. For that reason the
// builders add it just when a state or a city is filtered; adding it each time would shorten the
// unfiltered lists.
const QString kJuncaoEnderecoFatura = QStringLiteral(
    " inner join cad_end_pessoa cep on (pe.id_pessoa = cep.id_pessoa and cep.st_fatura = 'S')"
    " left join tab_cidade tc on (tc.id_cidade = cep.id_cidade)");

// Gathers the conditions first and puts the select in front of them at the end, because the joins
// needed are known only after the filters have been read. The neutral "where 0=0" lets each
// condition begin with "and", whichever ones are present.
Montagem selecaoClientes(Transaction& tr, int idRelatorio, const Salvos& s)
{
    Montagem m;
    QString geral;
    if (s.chaves.count(0)) {
        // Each category is a flag column of the person. Two categories with the columns X and Y
        // give "and (pe.X = 'S' or pe.Y = 'S')", or the same with "and" between them when the
        // report demands every category. The parentheses keep the "or" from taking in the
        // conditions that follow.
        const QStringList termos = condicoesColunas(
            tr, QStringLiteral(" Select NM_CATEGORIA from fix_relatorio_categoria where id_relatorio_categoria = :chave"),
            QStringLiteral("pe"), s.chaves.at(0));
        if (!termos.isEmpty())
            m.sql += QStringLiteral(" and (") +
                     termos.join(ExigeTodasCategorias(tr, idRelatorio) ? QStringLiteral(" and ") : QStringLiteral(" or ")) +
                     QLatin1Char(')');
    }
    // The index is the filter's place. Place 0 holds the categories handled above, so its entry is
    // null and the loop must start at 1.
    static const char* const colunas[] = {nullptr, "pe.id_potencial", "pe.id_regiao_venda", "pe.id_atividade", "pe.id_grupo_empresa"};
    for (int pos = 1; pos <= 4; ++pos)
        if (s.chaves.count(pos))
            m.chavesSalvas(QLatin1String(colunas[pos]), idRelatorio, s.filtro.at(pos));
    if (s.periodos.count(5)) {
        // Both ends belong to the period, since SQL's between includes its limits.
        const auto& [inicial, final_] = s.periodos.at(5);
        m.sql += QStringLiteral(" and pe.dt_cadastro between %1 and %2").arg(m.parametro(inicial), m.parametro(final_));
    }
    if (s.chaves.count(6)) {
        QStringList termos;
        // Key 1 asks for the active people and any other key for the inactive ones. With both
        // ticked the two tests are joined by "or", which admits either state.
        for (int chave : s.chaves.at(6))
            termos << (chave == 1 ? QStringLiteral("pe.st_ativo_inativo = 'S'") : QStringLiteral("pe.st_ativo_inativo = 'N'"));
        m.sql += QStringLiteral(" and (") + termos.join(QStringLiteral(" or ")) + QLatin1Char(')');
    }
    // These two flags govern both the conditions on tc and the join that brings tc in. A new
    // condition on the address or the city must be added to the test that picks the join below, or
    // the statement will name an alias it does not have.
    const bool estados = s.estados.count(7) > 0;
    const bool cidades = s.chaves.count(8) > 0;
    if (estados)
        m.estadosSalvos(QStringLiteral("tc.sg_estado"), idRelatorio, s.filtro.at(7));
    if (cidades)
        m.chavesSalvas(QStringLiteral("tc.id_cidade"), idRelatorio, s.filtro.at(8));
    m.sql = QStringLiteral(" select pe.id_pessoa, pe.nm_pesquisa from cad_pessoa pe") +
            (estados || cidades ? kJuncaoEnderecoFatura : QString()) + QStringLiteral(" where 0=0") + m.sql +
            QStringLiteral(" order by pe.nm_pesquisa");
    return m;
}

// Needs no transaction, unlike the customers and the operations: the product filters compare fixed
// columns with saved keys, and no column name has to be looked up.
Montagem selecaoProdutos(int idRelatorio, const Salvos& s)
{
    Montagem m;
    static const char* const colunas[] = {"cp.id_fabrica", "cp.id_tp_produto", "cp.id_gr_produto", "cp.id_atividade",
                                          "cp.id_centro_custo"};
    for (int pos = 0; pos <= 4; ++pos)
        if (s.chaves.count(pos))
            m.chavesSalvas(QLatin1String(colunas[pos]), idRelatorio, s.filtro.at(pos));
    // No saved row leaves the products unfiltered. GravaFiltro stores "S" or no row at all, so the
    // other branch serves a row holding some other value, and lists the products not for sale.
    if (s.disponivel.count(5))
        m.sql += s.disponivel.at(5) == QLatin1String("S") ? QStringLiteral(" and cp.st_venda = 'S'")
                                                          : QStringLiteral(" and cp.st_venda = 'N'");
    m.sql = QStringLiteral(" select cp.id_produto, cp.nm_produto from cad_produto cp where 0=0") + m.sql +
            QStringLiteral(" order by cp.nm_produto");
    return m;
}

// The places differ from the customers' tab: states are 0 and cities 1 here, against 7 and 8
// there. The supervisor (2) and the region (3) are columns of the person and need no join.
Montagem selecaoVendedores(int idRelatorio, const Salvos& s)
{
    Montagem m;
    if (s.chaves.count(3))
        m.chavesSalvas(QStringLiteral("pe.id_regiao_venda"), idRelatorio, s.filtro.at(3));
    if (s.chaves.count(2))
        m.chavesSalvas(QStringLiteral("pe.id_representante"), idRelatorio, s.filtro.at(2));
    const bool estados = s.estados.count(0) > 0;
    const bool cidades = s.chaves.count(1) > 0;
    if (estados)
        m.estadosSalvos(QStringLiteral("tc.sg_estado"), idRelatorio, s.filtro.at(0));
    if (cidades)
        m.chavesSalvas(QStringLiteral("tc.id_cidade"), idRelatorio, s.filtro.at(1));
    m.sql = QStringLiteral(" select pe.id_pessoa, pe.nm_pesquisa from cad_pessoa pe") +
            (estados || cidades ? kJuncaoEnderecoFatura : QString()) + QStringLiteral(" where 0=0 and ct_represent = 'S'") + m.sql +
            QStringLiteral(" order by pe.nm_pesquisa");
    return m;
}

// The third column, cd_interno, is there for OpcoesFiltro, which appends it to the text of each
// operation; it must stay at that position.
Montagem selecaoOperacoes(Transaction& tr, int idRelatorio, const Salvos& s)
{
    Montagem m;
    if (s.chaves.count(0))
        m.chavesSalvas(QStringLiteral("tno.id_classe_operacao"), idRelatorio, s.filtro.at(0));
    if (s.chaves.count(1)) {
        // The ticked operation types are alternatives, joined by "or", with no setting to demand
        // them all as the customers' categories have. If none of the keys has a column name, the
        // filter adds no condition.
        const QStringList termos = condicoesColunas(
            tr, QStringLiteral(" Select NM_TP_OPERACAO from fix_relatorio_tp_operacao where id_relatorio_tp_operacao = :chave"),
            QStringLiteral("tno"), s.chaves.at(1));
        if (!termos.isEmpty())
            m.sql += QStringLiteral(" and (") + termos.join(QStringLiteral(" or ")) + QLatin1Char(')');
    }
    // The stock-movement kinds are kept for the sheet but narrow nothing here.
    m.sql = QStringLiteral(" select tno.id_nat_operacao, tno.nm_natureza_interno, tno.cd_interno from tab_nat_operacao tno where 0=0") +
            m.sql + QStringLiteral(" order by tno.nm_natureza_interno");
    return m;
}

// The keys ticked for one filter, as a set, so that marking a long option list costs one lookup
// per row. Rows whose value is a state, a period or a flag have a null key and are left out by the
// statement.
QSet<int> chavesMarcadas(Transaction& tr, int idRelatorio, int idFiltro)
{
    QSet<int> marcadas;
    for (Rows r = platform::db::open(tr,
                                     QStringLiteral(" select id_opcao_filtro from tab_relatorio_parametro where id_relatorio = :r"
                                                    " and id_relatorio_filtro = :f and id_opcao_filtro is not null"),
                                     {{"r", idRelatorio}, {"f", idFiltro}});
         !r.eof(); r.next())
        marcadas.insert(r[0].asInteger());
    return marcadas;
}

}  // namespace

// --- columns ------------------------------------------------------------------

QStringList InformacoesDisponiveis(Transaction& tr, int idRelatorio, const QString& pesquisa)
{
    // A field already used as a column is not offered again. The "not in" relies on
    // tab_relatorio_coluna having no null field key: under SQL's rules a single null there would
    // make the test fail for each field and empty the list.
    QString sql = QStringLiteral(" select frc.nm_relatorio_campo from fix_relatorio_campo frc where frc.id_relatorio_campo not in"
                                 " ( select id_relatorio_campo from tab_relatorio_coluna where id_relatorio = :r)");
    Params params{{"r", idRelatorio}};
    if (!pesquisa.trimmed().isEmpty()) {
        // The doubled backslash is one backslash in the statement, the same character padraoContem
        // puts before the signs it escapes. Both sides are raised to capitals, so the search
        // ignores case as the database understands it.
        sql += QStringLiteral(" and upper(frc.nm_relatorio_campo) like upper(:pesquisa) escape '\\'");
        params.emplace_back(QStringLiteral("pesquisa"), padraoContem(pesquisa));
    }
    sql += QStringLiteral(" order by frc.nm_relatorio_campo");
    return legendas(tr, sql, params);
}

// Lists the captions in column order, the form GravaColunas takes back. The left join keeps a
// column whose field has left the catalogue, so the list still has one entry for each saved
// column.
QStringList InformacoesSelecionadas(Transaction& tr, int idRelatorio)
{
    return legendas(tr,
                    QStringLiteral(" select frc.nm_relatorio_campo from tab_relatorio_coluna trc"
                                   " left join fix_relatorio_campo frc on (frc.id_relatorio_campo = trc.id_relatorio_campo)"
                                   " where trc.id_relatorio = :r order by trc.no_coluna"),
                    {{"r", idRelatorio}});
}

// Just a stored "S" turns the totals off; an empty flag, another letter or a report that is not
// found all give false.
bool NaoTotalizaRelatorio(Transaction& tr, int idRelatorio)
{
    return platform::db::scalarOr<QString>(tr, QStringLiteral(" select st_nao_totalizar from tab_relatorio where id_relatorio = :r"),
                                           {{"r", idRelatorio}}, QString())
               .trimmed() == QLatin1String("S");
}

// Replaces the whole column list. The flag, the columns and the clean-up of the sort keys share
// one transaction, so a refusal in the middle leaves the report as it was.
void GravaColunas(Database& database, int idRelatorio, const QStringList& colunas, bool naoTotalizar)
{
    unidadeDefinicao(database, [&](Transaction& tr) {
        platform::db::exec(tr, QStringLiteral(" update tab_relatorio set st_nao_totalizar = :st where id_relatorio = :r"),
                           {{"st", naoTotalizar ? QStringLiteral("S") : QStringLiteral("N")}, {"r", idRelatorio}});
        platform::db::exec(tr, QStringLiteral(" delete from tab_relatorio_coluna where id_relatorio = :r"), {{"r", idRelatorio}});
        for (int i = 0; i < colunas.size(); ++i) {
            // Columns arrive by caption, so the caption is the lookup key and must equal the
            // catalogue's text exactly. The refusal has to leave this function, because the key is
            // dereferenced right after it.
            const auto campo = platform::db::scalar<int>(
                tr, QStringLiteral(" select id_relatorio_campo from fix_relatorio_campo where nm_relatorio_campo = :nome"),
                {{"nome", colunas[i]}});
            if (!campo)
                platform::ui::refuse(QStringLiteral("A informação \"%1\" não existe mais no catálogo. Feche e abra a tela novamente.")
                                         .arg(colunas[i]));
            // The position comes from the list and not from the old rows: three columns are
            // numbered 1, 2 and 3, whatever gaps the earlier numbering had.
            platform::db::exec(tr,
                               QStringLiteral(" insert into tab_relatorio_coluna (id_relatorio_coluna, id_relatorio, id_relatorio_campo,"
                                              " no_coluna) values (:id, :r, :campo, :no)"),
                               {{"id", platform::db::nextKey(tr, QStringLiteral("GEN_TAB_RELATORIO_COLUNA_ID"))},
                                {"r", idRelatorio},
                                {"campo", *campo},
                                {"no", i + 1}});
        }
        // Drops the sort keys of fields that are no longer columns. It has to run after the
        // inserts: between the delete and the inserts the inner select is empty, and each sort key
        // of the report would go. The report is bound twice, under two names.
        platform::db::exec(tr,
                           QStringLiteral(" delete from tab_relatorio_ordem where id_relatorio = :r and id_relatorio_campo not in"
                                          " ( select id_relatorio_campo from tab_relatorio_coluna where id_relatorio = :r2)"),
                           {{"r", idRelatorio}, {"r2", idRelatorio}});
    });
}

bool MoveColuna(QStringList& colunas, int indice, int direcao)
{
    // A negative direction means towards the start; zero and positive values both mean towards the
    // end. With three columns, index 0 moved up gives neighbour -1 and index 2 moved down gives
    // neighbour 3, and both return false with the list unchanged. The move touches the list in
    // memory; GravaColunas stores it.
    const int vizinho = indice + (direcao < 0 ? -1 : 1);
    if (colunas.size() < 2 || indice < 0 || indice >= colunas.size() || vizinho < 0 || vizinho >= colunas.size())
        return false;
    colunas.swapItemsAt(indice, vizinho);
    return true;
}

// --- sort keys ----------------------------------------------------------------

std::vector<LinhaOrdem> LinhasOrdem(Transaction& tr, int idRelatorio)
{
    // Gives one line per column of the report, sorted or not, because the sort table is joined
    // from the left. A line returned with a priority above zero is one that GravaOrdem would write
    // back.
    std::vector<LinhaOrdem> linhas;
    QSet<int> vistos;
    for (Rows r = platform::db::open(tr,
                                     QStringLiteral(" select frc.nm_relatorio_campo, trc.no_coluna, trc.id_relatorio_campo,"
                                                    " tro.no_ordem, tro.st_descendente from tab_relatorio_coluna trc"
                                                    " left join fix_relatorio_campo frc on (frc.id_relatorio_campo = trc.id_relatorio_campo)"
                                                    " left join tab_relatorio_ordem tro on (tro.id_relatorio = trc.id_relatorio"
                                                    " and tro.id_relatorio_campo = trc.id_relatorio_campo)"
                                                    " where trc.id_relatorio = :r order by trc.no_coluna, tro.id_relatorio_ordem"),
                                     {{"r", idRelatorio}});
         !r.eof(); r.next()) {
        const int campo = r["ID_RELATORIO_CAMPO"].asInteger();
        // A field with more than one sort row would come up repeatedly. The statement orders by
        // id_relatorio_ordem within a column, so the row kept is the one with the lowest key.
        if (vistos.contains(campo))
            continue;
        vistos.insert(campo);
        LinhaOrdem l;
        l.campo = campo;
        l.informacao = r["NM_RELATORIO_CAMPO"].asString().left(90);
        l.prioridade = r["NO_ORDEM"].asInteger();
        l.decrescente = r["ST_DESCENDENTE"].asString().trimmed() == QLatin1String("S");
        linhas.push_back(l);
    }
    return linhas;
}

// Replaces the report's sort keys with the lines given, in one transaction. Passing an empty list,
// or lines that all have priority 0, leaves the report without any sort key.
void GravaOrdem(Database& database, int idRelatorio, const std::vector<LinhaOrdem>& linhas)
{
    unidadeDefinicao(database, [&](Transaction& tr) {
        platform::db::exec(tr, QStringLiteral(" delete from tab_relatorio_ordem where id_relatorio = :r"), {{"r", idRelatorio}});
        for (const LinhaOrdem& l : linhas) {
            // Zero or less means that the column takes no part in the sorting, so it gets no row.
            // The other priorities are stored as they come: 1, 3 and 3 remain 1, 3 and 3.
            if (l.prioridade <= 0)
                continue;
            platform::db::exec(tr,
                               QStringLiteral(" insert into tab_relatorio_ordem (id_relatorio_ordem, id_relatorio, id_relatorio_campo,"
                                              " no_ordem, st_descendente) values (:id, :r, :campo, :no, :desc)"),
                               {{"id", platform::db::nextKey(tr, QStringLiteral("GEN_TAB_RELATORIO_ORDEM_ID"))},
                                {"r", idRelatorio},
                                {"campo", l.campo},
                                {"no", l.prioridade},
                                {"desc", l.decrescente ? QStringLiteral("S") : QStringLiteral("N")}});
        }
    });
}

// --- filters ------------------------------------------------------------------

QString FiltroAba::entrada() const { return (configurado ? QStringLiteral("(X) ") : QStringLiteral("( ) ")) + nome; }

// A filter counts as configured when at least one value row exists for it. That works because
// GravaFiltro deletes the rows of a filter left empty instead of storing a blank one.
std::vector<FiltroAba> FiltrosAba(Transaction& tr, int idRelatorio, int aba)
{
    std::vector<FiltroAba> filtros;
    for (Rows r = platform::db::open(tr,
                                     QStringLiteral(" select f.id_relatorio_filtro, f.no_item_combo, f.nm_relatorio_filtro,"
                                                    " (select count(*) from tab_relatorio_parametro p where p.id_relatorio = :r"
                                                    " and p.id_relatorio_filtro = f.id_relatorio_filtro) as qtde"
                                                    " from fix_relatorio_filtro f where f.id_relatorio_tabela = :aba order by f.no_item_combo"),
                                     {{"r", idRelatorio}, {"aba", aba}});
         !r.eof(); r.next())
        filtros.push_back({r["ID_RELATORIO_FILTRO"].asInteger(), r["NO_ITEM_COMBO"].asInteger(), r["NM_RELATORIO_FILTRO"].asString(),
                           r["QTDE"].asInteger() > 0});
    return filtros;
}

// Gives 0 when the catalogue table has no filter at that place.
int IdFiltro(Transaction& tr, int aba, int posicao)
{
    return platform::db::scalarOr<int>(tr,
                                       QStringLiteral(" select id_relatorio_filtro from fix_relatorio_filtro where no_item_combo = :pos"
                                                      " and id_relatorio_tabela = :aba"),
                                       {{"pos", posicao}, {"aba", aba}}, 0);
}

// An unknown place is treated as an option list. GravaFiltro relies on the answer to choose the
// column it writes, so a place added to the database catalogue needs its row in kFiltros as well,
// unless it keeps option keys.
TipoFiltro TipoDoFiltro(int aba, int posicao)
{
    const DefinicaoFiltro* d = definicaoFiltro(aba, posicao);
    return d ? d->tipo : TipoFiltro::Opcoes;
}

QString TituloFiltro(int aba, int posicao)
{
    const DefinicaoFiltro* d = definicaoFiltro(aba, posicao);
    return d ? QString::fromUtf8(d->titulo) : QString();
}

// Falls back on the title when the table gives no column title of its own: place 9 of tab 1 is
// headed "Cliente", while place 8 repeats "Cidade".
QString TituloColunaFiltro(int aba, int posicao)
{
    const DefinicaoFiltro* d = definicaoFiltro(aba, posicao);
    return d ? QString::fromUtf8(d->tituloColuna ? d->tituloColuna : d->titulo) : QString();
}

// Must agree with the "Seleção Individual" rows of kFiltros. If the two drift apart, OpcoesFiltro
// takes the individual selection for a city list. The -1 for an unknown tab matches no place.
int PosicaoSelecaoIndividual(int aba)
{
    switch (aba) {
    case 1: return 9;
    case 2: return 6;
    case 3: return 4;
    case 4: return 3;
    default: return -1;
    }
}

// Builds the options of one filter with the saved ones marked. The statement comes from one of
// three places: the fixed source in kFiltros, the builder of the tab for the individual selection,
// or the city query. States take a path of their own, as their key is text.
std::vector<Opcao> OpcoesFiltro(Transaction& tr, int idRelatorio, int aba, int posicao)
{
    std::vector<Opcao> opcoes;
    const DefinicaoFiltro* d = definicaoFiltro(aba, posicao);
    // A period and the sale flag have no options to list; their saved values are read by
    // PeriodoSalvo and DisponivelVendaSalvo.
    if (!d || d->tipo == TipoFiltro::Periodo || d->tipo == TipoFiltro::DisponivelVenda)
        return opcoes;
    const int idFiltro = IdFiltro(tr, aba, posicao);

    if (d->tipo == TipoFiltro::Estados) {
        QSet<QString> marcados;
        for (Rows r = platform::db::open(tr,
                                         QStringLiteral(" select sg_estado from tab_relatorio_parametro where id_relatorio = :r"
                                                        " and id_relatorio_filtro = :f"),
                                         {{"r", idRelatorio}, {"f", idFiltro}});
             !r.eof(); r.next())
            marcados.insert(r[0].asString().trimmed());
        // States have no numeric key, so the id stays 0 and the letters travel in the last field,
        // which GravaFiltro writes back. The code is trimmed on both sides of the comparison, so
        // padding does not spoil a match.
        for (Rows r = platform::db::open(tr, QString::fromLatin1(d->fonte)); !r.eof(); r.next()) {
            const QString sigla = r[0].asString().trimmed();
            opcoes.push_back({0, r[1].asString().left(d->corte), marcados.contains(sigla), sigla});
        }
        return opcoes;
    }

    Montagem m;
    bool textoComCodigo = false;
    if (d->fonte) {
        m.sql = QString::fromLatin1(d->fonte);
    } else if (posicao == PosicaoSelecaoIndividual(aba)) {
        const Salvos s = leSalvos(tr, idRelatorio, aba);
        // The tab's other saved filters narrow the list, but the entries already picked must not:
        // otherwise the list could shrink to the earlier picks, with nothing else left to tick.
        Salvos semIndividual = s;
        semIndividual.filtro.erase(posicao);
        semIndividual.chaves.erase(posicao);
        switch (aba) {
        case 1: m = selecaoClientes(tr, idRelatorio, semIndividual); break;
        case 2: m = selecaoProdutos(idRelatorio, semIndividual); break;
        case 3: m = selecaoVendedores(idRelatorio, semIndividual); break;
        // Reached for tab 4 alone, since the table has no rows for tabs beyond it and an unknown
        // tab has already returned.
        default:
            m = selecaoOperacoes(tr, idRelatorio, semIndividual);
            textoComCodigo = true;
            break;
        }
    } else {
        // Cities: those of the states saved in the tab's state filter, or
        // every city when none is saved.
        const int filtroEstados = IdFiltro(tr, aba, posicaoEstados(aba));
        // The check comes first because "in" over an empty select matches nothing: without it, a
        // report with no state saved would be offered no city.
        const bool algumEstado = platform::db::exists(
            tr, QStringLiteral(" select 1 from tab_relatorio_parametro where id_relatorio = :r and id_relatorio_filtro = :f"),
            {{"r", idRelatorio}, {"f", filtroEstados}});
        m.sql = QStringLiteral(" select id_cidade, nm_cidade, sg_estado from tab_cidade where 0=0");
        if (algumEstado)
            m.estadosSalvos(QStringLiteral("sg_estado"), idRelatorio, filtroEstados);
        m.sql += QStringLiteral(" order by nm_cidade");
    }
    // Repeats the condition of the last branch above, where the third column is the state. For the
    // operations the third column is the internal code instead; the other statements have just two
    // columns to read.
    const bool cidade = !d->fonte && posicao != PosicaoSelecaoIndividual(aba);
    const QSet<int> marcadas = chavesMarcadas(tr, idRelatorio, idFiltro);
    for (Rows r = platform::db::open(tr, m.sql, m.params); !r.eof(); r.next()) {
        const int id = r[0].asInteger();
        QString texto = r[1].asString();
        if (cidade)
            texto += QStringLiteral(" - ") + r[2].asString().trimmed();
        else if (textoComCodigo)
            texto += QStringLiteral(" - ") + r[2].asString();
        // The cut falls on the finished text, suffix included. With a limit of 90, a city name of
        // 85 characters still fits with its " - " and two state letters, and a longer one loses
        // the end of the suffix. The mark depends on the key, so shortened texts that look alike
        // stay distinct.
        opcoes.push_back({id, texto.left(d->corte), marcadas.contains(id), QString()});
    }
    return opcoes;
}

// An empty result means that the filter has no saved row, which is how a period that was cleared
// is represented.
std::optional<std::pair<QDate, QDate>> PeriodoSalvo(Transaction& tr, int idRelatorio, int idFiltro)
{
    Rows r = platform::db::firstRow(tr,
                                    QStringLiteral(" select dt_inicial, dt_final from tab_relatorio_parametro where id_relatorio = :r"
                                                   " and id_relatorio_filtro = :f"),
                                    {{"r", idRelatorio}, {"f", idFiltro}});
    if (r.eof())
        return std::nullopt;
    return std::pair{r["DT_INICIAL"].asDate(), r["DT_FINAL"].asDate()};
}

// Three answers: no value when the filter was not saved, true for a stored "S", false for anything
// else stored.
std::optional<bool> DisponivelVendaSalvo(Transaction& tr, int idRelatorio, int idFiltro)
{
    Rows r = platform::db::firstRow(tr,
                                    QStringLiteral(" select st_disponivel_venda from tab_relatorio_parametro where id_relatorio = :r"
                                                   " and id_relatorio_filtro = :f"),
                                    {{"r", idRelatorio}, {"f", idFiltro}});
    if (r.eof())
        return std::nullopt;
    return r[0].asString().trimmed() == QLatin1String("S");
}

// Read by selecaoClientes to choose between "and" and "or". The setting belongs to the report and
// not to the filter's rows, so it survives in tab_relatorio even when no category is ticked.
bool ExigeTodasCategorias(Transaction& tr, int idRelatorio)
{
    return platform::db::scalarOr<QString>(tr, QStringLiteral(" select st_exigir_categoria from tab_relatorio where id_relatorio = :r"),
                                           {{"r", idRelatorio}}, QString())
               .trimmed() == QLatin1String("S");
}

// Replaces the saved values of one filter. Saving it with nothing ticked, or with an incomplete
// period, just removes its rows, and the filter stops narrowing anything.
void GravaFiltro(Database& database, int idRelatorio, int aba, int idFiltro, const ValoresFiltro& valores)
{
    // The place of the filter decides what it keeps.
    int posicao = -1;
    {
        // A short reading transaction of its own, ended by the closing brace before the saving one
        // starts.
        Transaction leitura(&database, Transaction::EndAction::Rollback);
        posicao = platform::db::scalarOr<int>(leitura,
                                              QStringLiteral(" select no_item_combo from fix_relatorio_filtro where id_relatorio_filtro = :f"
                                                             " and id_relatorio_tabela = :aba"),
                                              {{"f", idFiltro}, {"aba", aba}}, -1);
    }
    // Place 0 is a real filter, so -1 marks the absence. A filter key that belongs to another tab
    // also ends here, because the query asks for both; nothing has been deleted yet at this point.
    if (posicao < 0)
        platform::ui::refuse(QStringLiteral("Filtro não encontrado."));
    const TipoFiltro tipo = TipoDoFiltro(aba, posicao);
    unidadeDefinicao(database, [&](Transaction& tr) {
        platform::db::exec(tr, QStringLiteral(" delete from tab_relatorio_parametro where id_relatorio = :r and id_relatorio_filtro = :f"),
                           {{"r", idRelatorio}, {"f", idFiltro}});
        // Writes one row holding one value, with a fresh key for each. The period is the exception
        // with two value columns: dt_inicial brings dt_final along, and valor2 is ignored for the
        // other columns.
        auto insere = [&](const QString& coluna, const QVariant& valor, const QVariant& valor2 = QVariant()) {
            // The column comes from the fixed set below, never from outside.
            QString colunas = QStringLiteral("id_relatorio_parametro, id_relatorio, id_relatorio_filtro, ") + coluna;
            QString valores_ = QStringLiteral(":id, :r, :f, :v");
            Params params{{"id", platform::db::nextKey(tr, QStringLiteral("GEN_TAB_RELATORIO_PARAMETRO_ID"))},
                          {"r", idRelatorio},
                          {"f", idFiltro},
                          {"v", valor}};
            if (coluna == QLatin1String("dt_inicial")) {
                colunas += QStringLiteral(", dt_final");
                valores_ += QStringLiteral(", :v2");
                params.emplace_back(QStringLiteral("v2"), valor2);
            }
            platform::db::exec(tr, QStringLiteral(" insert into tab_relatorio_parametro (%1) values (%2)").arg(colunas, valores_), params);
        };
        switch (tipo) {
        case TipoFiltro::Periodo:
            // Both dates are required. A period with one end open is not stored, and the delete
            // above has already removed the earlier one.
            if (valores.inicial.isValid() && valores.final_.isValid())
                insere(QStringLiteral("dt_inicial"), valores.inicial, valores.final_);
            break;
        case TipoFiltro::DisponivelVenda:
            if (valores.disponivelVenda)
                insere(QStringLiteral("st_disponivel_venda"), QStringLiteral("S"));
            break;
        case TipoFiltro::Estados:
            // Here the letters are the value and the id is not used, the reverse of the Opcoes
            // case below. The unticked options of the list are skipped, so the caller can hand
            // back the full list from OpcoesFiltro.
            for (const Opcao& o : valores.opcoes)
                if (o.marcada)
                    insere(QStringLiteral("sg_estado"), o.sigla);
            break;
        case TipoFiltro::Opcoes:
            for (const Opcao& o : valores.opcoes)
                if (o.marcada)
                    insere(QStringLiteral("id_opcao_filtro"), o.id);
            break;
        }
        // Place 0 of tab 1 is the category filter, the one with an "every category" setting. It is
        // saved in the same transaction as the ticked categories, so the two cannot get out of
        // step.
        if (aba == 1 && posicao == 0)
            platform::db::exec(tr, QStringLiteral(" update tab_relatorio set st_exigir_categoria = :st where id_relatorio = :r"),
                               {{"st", valores.exigirTodasCategorias ? QStringLiteral("S") : QStringLiteral("N")}, {"r", idRelatorio}});
    });
}

// Copies the configured category names into the catalogue that the category filter lists. It works
// on the caller's transaction and commits it at the end, so other work pending on that transaction
// is committed along with it.
void AtualizaNomesCategorias(Transaction& tr)
{
    // Each category's flag column, the parameters column of its name and
    // the name it takes when none is configured.
    struct Categoria {
        const char* flag;
        const char* nome;
        const char* padrao;
    };
    static const Categoria categorias[] = {
        {"CT_CLIENTE", "NM_CT_CLIENTE", "Cliente"},
        {"CT_FORNECEDOR", "NM_CT_FORNECEDOR", "Fornecedor"},
        {"CT_FABRICA", "NM_CT_FABRICA", "Fabricante"},
        {"CT_TRANSPORT", "NM_CT_TRANSPORT", "Transportadora"},
        {"CT_EMPRESA", "NM_CT_EMPRESA", "Nossa Zodurad"},
        {"CT_FUNCIONARIO", "NM_CT_FUNCIONARIO", "Funcionário"},
        {"CT_REPRESENT", "NM_CT_REPRESENT", "Vendedor"},
        {"CT_OUTROS", "NM_CT_OUTROS", "Outros"},
        {"CT_OUTROS_2", "NM_CT_OUTROS_2", "Outros 2"},
        {"CT_OUTROS_3", "NM_CT_OUTROS_3", "Outros 3"},
        {"CT_OUTROS_4", "NM_CT_OUTROS_4", "Outros 4"},
        {"CT_OUTROS_5", "NM_CT_OUTROS_5", "Outros 5"},
        {"CT_OUTROS_6", "NM_CT_OUTROS_6", "Outros 6"},
        {"CT_OUTROS_7", "NM_CT_OUTROS_7", "Outros 7"},
        {"CT_OUTROS_8", "NM_CT_OUTROS_8", "Outros 8"},
        {"CT_OUTROS_9", "NM_CT_OUTROS_9", "Outros 9"},
    };
    QStringList colunas;
    for (const Categoria& c : categorias)
        colunas << QLatin1String(c.nome);
    // The column list is built from the table above, so a category added there is read here
    // without further change, provided that tab_parametro has the column.
    Rows parametros = platform::db::firstRow(
        tr, QStringLiteral(" select ") + colunas.join(QStringLiteral(", ")) + QStringLiteral(" from tab_parametro where id_parametro = 1"));
    std::map<QString, QString> nomes;
    for (const Categoria& c : categorias) {
        // A missing parameters row and a name of blanks are treated alike: both fall back on the
        // default, so no category is left without a text.
        const QString configurado = parametros.eof() ? QString() : parametros[c.nome].asString().trimmed();
        nomes[QLatin1String(c.flag)] = configurado.isEmpty() ? QString::fromUtf8(c.padrao) : configurado;
    }
    // The rows are gathered before the first update, so the table is not being changed while a
    // cursor is still reading it.
    std::vector<std::pair<int, QString>> linhas;
    // Trimmed and raised to capitals because the map is searched by exact text and its keys are
    // the capital flag names above: " ct_cliente " still finds CT_CLIENTE.
    for (Rows r = platform::db::open(tr, QStringLiteral(" select id_relatorio_categoria, nm_categoria from fix_relatorio_categoria"));
         !r.eof(); r.next())
        linhas.emplace_back(r[0].asInteger(), r[1].asString().trimmed().toUpper());
    for (const auto& [id, flag] : linhas) {
        const auto nome = nomes.find(flag);
        if (nome == nomes.end())
            continue;  // a category this program does not name keeps its text
        platform::db::exec(tr,
                           QStringLiteral(" update fix_relatorio_categoria set ds_relatorio_categoria = :nome"
                                          " where id_relatorio_categoria = :id"),
                           {{"nome", nome->second}, {"id", id}});
    }
    tr.commitWork();
}

}  // namespace reports

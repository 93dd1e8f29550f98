/*
 * Sets up the module's datasets in two stages and declares their fields from the database's own
 * column descriptions. The constructor hands out the shared connection and transaction and gives
 * the datasets their statements, which can happen before a connection is attached. DeclaraCampos
 * then needs a live connection, because declareTableFields runs a probe statement and turns the
 * columns it returns into field definitions. Titles, widths and visibility come last, since they
 * are set on definitions looked up by name. The helpers in namespace data are shared with the
 * other parts of the class, such as the operation classes.
 */
#include "data/UnDmDezeridi.h"

#include "data/UnCamposLista.h"

#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"

using platform::db::DataSet;
using platform::db::FieldDef;
using platform::db::FieldType;
using platform::db::Query;

TDmDezeridi* DmDezeridi = nullptr;

namespace data {

void declareTableFields(DataSet& dataSet, const QString& table)
{
    // SQL cannot take a table name as a parameter, so the name is joined into the text and goes
    // through checkedIdentifier first.
    const QString name = shared::checkedIdentifier(table).toUpper();
    // The condition 0=1 returns no rows but still describes every column, so the probe costs the
    // same on a large table.
    declareTableFields(dataSet, name, QStringLiteral("select * from ") + name + QStringLiteral(" where 0=1"));
}

void declareTableFields(DataSet& dataSet, const QString& table, const QString& sql)
{
    // Upper case matters here because the name ends up between quotes in the origin, where the
    // database compares case exactly; unquoted names are stored in upper case.
    const QString name = shared::checkedIdentifier(table).toUpper();
    // Runs on the main connection's transaction, so the connection must be attached before any
    // field is declared.
    platform::db::Rows probe = platform::db::open(shared::mainConnection().IBTransaction, sql);
    bool first = true;
    for (const auto& column : probe.query().columns()) {
        FieldDef def;
        def.name = column.name;
        // An aliased column keeps its real name in the origin: DS_X read as NOME for table tab_y
        // gives the field NOME with origin "TAB_Y"."DS_X". A column that reports no origin, such
        // as an expression, falls back to its own name. The table part is the same for every
        // column, joined ones included.
        def.origin = QStringLiteral("\"%1\".\"%2\"").arg(name, column.origin.isEmpty() ? column.name : column.origin);
        def.type = column.type;
        if (column.type == FieldType::Char || column.type == FieldType::VarChar)
            def.size = int(column.length);
        // The catalogue gives decimal places as a negative scale, so -2 becomes 2 here. The
        // precision is set to 18 for each numeric column, whatever its declared size.
        if (column.type == FieldType::Numeric) {
            def.scale = -column.scale;
            def.precision = 18;
        }
        // Position alone decides what is hidden, so a statement passed in by a caller should
        // return the key as its first column.
        def.visible = !first;
        first = false;
        dataSet.addField(def);
    }
}

void titulaCampos(DataSet& dataSet, TitulosCampos grade, TitulosCampos foraDaGrade)
{
    QStringList campos;
    for (const FieldDef& def : dataSet.fieldDefs())
        campos << def.name;
    // Hiding everything first makes the result depend on this call's lists alone: a field shown
    // earlier and now left out of `grade` disappears.
    for (const QString& campo : campos)
        dataSet.fieldDef(campo).visible = false;
    for (const auto& [nome, titulo] : grade) {
        FieldDef& def = dataSet.fieldDef(QString::fromLatin1(nome));
        def.displayLabel = QString::fromUtf8(titulo);
        def.visible = true;
    }
    // Visibility is left alone here, so a field named in both lists stays in the grid but takes
    // the title from this one.
    for (const auto& [nome, titulo] : foraDaGrade)
        dataSet.fieldDef(QString::fromLatin1(nome)).displayLabel = QString::fromUtf8(titulo);
}

}  // namespace data

namespace {

// Gives a dataset a statement that has the table's columns and order but no rows. CAD_PESSOA with
// "order by NM_PESQUISA" becomes "select * from CAD_PESSOA where 0=1 order by NM_PESQUISA", so
// opening it before a form sets its own condition loads nothing.
void prepare(DataSet& dataSet, const char* objectName, const char* table, const char* order)
{
    dataSet.objectName = QString::fromLatin1(objectName);
    dataSet.setSql(QStringLiteral("select * from %1 where 0=1 %2").arg(QString::fromLatin1(table), QString::fromLatin1(order)));
}

}  // namespace

TDmDezeridi::TDmDezeridi()
    : IBQ_Pessoas(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction),
      IBQ_EnderecosPessoas(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction),
      IBQ_FonesContatos(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction),
      IBQ_Gen(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction),
      QrAux(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction),
      IBQ_VerificaStatus(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction),
      IBQ_PesquisaCodigoPessoa(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction),
      IBS_GEN_CD_PESSOA(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction),
      qr_evento(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction),
      IBQ_Parametros(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction),
      IBQ_Modelo_Documento(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction),
      IBQ_Impressora(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction),
      IBQ_ImpressoraLookup(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction),
      IBQ_TP_Documento(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction),
      IBQ_Nat_Operacao(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction),
      IBQ_OperacaoEntrada(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction),
      IBQ_Fix_TP_Operacao(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction),
      IBQ_Conversao_Natureza(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction),
      IBQ_Converte_Cfop(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction),
      IBQ_Grupo_ICMS(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction),
      IBQ_Regra_ICMS(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction),
      IBQ_Regra_Grupo(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction),
      IBQ_INDEX_REGRA_GRUPO(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction),
      IBQ_GrupoProdutoIBS_CBS(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction),
      IBQ_Estado(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction),
      IBQ_ST_Estado(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction),
      IBQ_ClassificacaoNCM(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction)
{
    IBS_GEN_CD_PESSOA.setProcedureName(QStringLiteral("SP_GEN_CAD_PESSOA_CD_PESSOA"));
    prepare(IBQ_Pessoas, "IBQ_Pessoas", "CAD_PESSOA", "order by NM_PESQUISA");
    prepare(IBQ_EnderecosPessoas, "IBQ_EnderecosPessoas", "CAD_END_PESSOA", "order by ID_END_PESSOA");
    prepare(IBQ_FonesContatos, "IBQ_FonesContatos", "CAD_CONTATO_PESSOA", "order by ID_CONTATO_PESSOA");
    // These calls also serve datasets absent from the initialiser list: PreparaClasseOperacao, for
    // one, sets the database and transaction itself. They must come before DeclaraCampos, which
    // works on the same datasets.
    PreparaParametrosModelos();
    PreparaNaturezasRegrasFiscais();
    PreparaComissoes();
    PreparaPagamento();
    PreparaClasseOperacao();
    PreparaNumeracao();
    PreparaRegistros();
    PreparaTarefas();
    PreparaRelatorios();
    if (shared::mainConnection().IBDezeridi.connected())
        DeclaraCampos();
}

void TDmDezeridi::DeclaraCampos()
{
    // A second pass would add every field again, since declareTableFields appends without looking
    // at what is already there.
    if (declarados_)
        return;
    data::declareTableFields(IBQ_Pessoas, QStringLiteral("CAD_PESSOA"));
    data::declaraCamposLista(IBQ_Pessoas, data::camposListaPessoas());
    data::declareTableFields(IBQ_EnderecosPessoas, QStringLiteral("CAD_END_PESSOA"));
    data::declareTableFields(IBQ_FonesContatos, QStringLiteral("CAD_CONTATO_PESSOA"));
    DeclaraCamposParametrosModelos();
    DeclaraCamposNaturezasRegrasFiscais();
    DeclaraCamposComissoes();
    DeclaraCamposPagamento();
    DeclaraCamposClasseOperacao();
    DeclaraCamposNumeracao();
    DeclaraCamposRegistros();
    DeclaraCamposTarefas();
    DeclaraCamposRelatorios();
    declarados_ = true;
    // Columns the database fills (defaults) show after a save.
    IBQ_Pessoas.forcedRefresh = true;

    // Changes only the title and width, leaving visibility as it was. Titles are read as UTF-8
    // because of their accents, while field names are plain ASCII.
    auto label = [](DataSet& ds, const char* field, const char* text, int width) {
        auto& def = ds.fieldDef(QString::fromLatin1(field));
        def.displayLabel = QString::fromUtf8(text);
        def.displayWidth = width;
    };
    label(IBQ_Pessoas, "CD_PESSOA", "Código", 10);
    label(IBQ_Pessoas, "NM_PESSOA", "Nome / Razão Social", 40);
    label(IBQ_Pessoas, "NM_PESQUISA", "Nome Fantasia / Pesquisa", 30);
    label(IBQ_Pessoas, "NO_CNPJ_CPF", "CNPJ / CPF", 18);
    label(IBQ_Pessoas, "NO_IE_RG", "IE / RG", 18);
    label(IBQ_Pessoas, "TP_PESSOA", "Tipo", 4);
    label(IBQ_Pessoas, "DT_CADASTRO", "Cadastro", 10);
    IBQ_Pessoas.fieldDef(QStringLiteral("DT_CADASTRO")).displayFormat = QStringLiteral("DD/MM/YYYY");

    // The addresses' grid: where and what for; the codes, map settings and
    // change log of a row stay on its record page.
    const std::pair<const char*, const char*> enderecos[] = {
        {"NO_CEP", "CEP"},
        {"ID_CIDADE", "Cidade"},
        {"NM_LOGRADOURO", "Endereço"},
        {"DS_NUMERO", "Número"},
        {"DS_COMPLEMENTO", "Complemento"},
        {"NM_BAIRRO", "Bairro"},
        {"ST_FATURA", "Faturamento"},
        {"ST_ENTREGA", "Entrega / Prestação"},
        {"ST_COBRANCA", "Cobrança"},
        {"ST_CORRESP", "Correspondência"},
        {"ST_COMERCIAL", "Comercial"},
        {"ST_RESIDENCIAL", "Residêncial"},
        {"ST_CONJUGE", "Cônjuge"},
    };
    // Starts from all hidden, so a column added to the table later stays out of the grid until it
    // is listed above. The array's order does not move any column.
    for (const FieldDef& d : IBQ_EnderecosPessoas.fieldDefs())
        IBQ_EnderecosPessoas.fieldDef(d.name).visible = false;
    for (const auto& [field, text] : enderecos) {
        auto& def = IBQ_EnderecosPessoas.fieldDef(QString::fromLatin1(field));
        def.displayLabel = QString::fromUtf8(text);
        def.visible = true;
    }
}

// Replaces the list with the changes one user made to one record, newest first. The table is
// matched through the event, because the same record number can occur in several tables.
void TDmDezeridi::CarregaEventos(int idTabela, int id, int idUsuario)
{
    qr_evento.close();
    // The field is joined with a left join, as an event need not concern one. Joining text to null
    // gives null in SQL, hence the coalesce, and trim drops the space left over: 'Alterou' with
    // 'Nome' gives 'Alterou Nome', and with no field just 'Alterou'.
    qr_evento.setSql(QStringLiteral(
        "select l.DH_LOG_EVENTO, l.DS_LOG_OBSERVACAO, u.NM_USUARIO, u.NM_ACESSO, "
        "trim(e.NM_EVENTO || ' ' || coalesce(c.DS_CAMPO, '')) as DS_EVENTO "
        "from MOV_LOG_CONTROLE l "
        "join SIS_USUARIO u on u.ID_USUARIO = l.ID_LOG_USUARIO "
        "join FIX_LOG_EVENTO e on e.ID_LOG_EVENTO = l.ID_LOG_EVENTO "
        "left join FIX_LOG_CAMPO c on c.ID_LOG_CAMPO = l.ID_LOG_CAMPO "
        "where e.ID_LOG_TABELA = :idTabela and l.ID_LOG_REGISTRO = :id and l.ID_LOG_USUARIO = :idUsuario "
        "order by l.DH_LOG_EVENTO desc"));
    // The parameters belong to the statement text, so they are bound after it is set and before
    // the query opens.
    platform::db::bind(qr_evento, {{"idTabela", idTabela}, {"id", id}, {"idUsuario", idUsuario}});
    qr_evento.open();
    // Reads all the rows now instead of as the list is scrolled.
    qr_evento.fetchAll();
}

/*
 * Writes rows to the audit table MOV_LOG_CONTROLE, either one event at a time or one row per
 * changed field of a dataset about to be saved. Each public writer fills a LogRow, which
 * onTransaction passes to insertRow under the caller's transaction or a private one. The change
 * log first reads its configuration, compares old and new values, turns them into text and only
 * then inserts. Names taken from the configuration are looked up in the database catalogue before
 * they become part of a statement. The source of the logged-in user is the one piece of state
 * shared between calls, and until it is set the user is 0.
 */
#include "shared/UnLog.h"
#include "shared/UnDatas.h"
#include "shared/ProcessState.h"

#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

#include <vector>

using platform::db::Database;
using platform::db::DatabaseError;
using platform::db::DataSetState;
using platform::db::FieldType;
using platform::db::Query;

namespace {

constexpr int kObservationSize = 200;
// Stands for a null value in log texts, so that null and empty read differently. Long texts and
// fields of type "B" show it for an empty text as well.
const QString kNulo = QStringLiteral("Nulo");

std::function<int()>& userSource()
{
    // Built on the first call, so it can be used from other static initialisers whatever their
    // order.
    static std::function<int()> source;
    return source;
}

// Runs the work on the given transaction, or on a private one committed
// at the end (undone when the work fails).
template <class Work>
void onTransaction(Transaction* given, Work work)
{
    // With a given transaction nothing is committed here: the caller decides whether the row
    // stays.
    if (given) {
        work(*given);
        return;
    }
    // The end action is Rollback, so an exception thrown by the work leaves before commit() and
    // the insert is undone.
    Transaction own(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    work(own);
    own.commit();
}

// An invalid date-time and one on or before the database's zero date both count as "no date";
// callers then write null.
bool isZero(const QDateTime& dt) { return !dt.isValid() || dt.date() <= platform::db::zeroDate(); }

// An integer content, or null when the value is null, 0 or no integer.
QVariant optionalKey(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QVariant();
    // Text is converted too: "15" gives 15, while "abc" fails the conversion and gives null.
    bool ok = false;
    const qlonglong n = value.toLongLong(&ok);
    if (!ok || n == 0)
        return QVariant();
    return QVariant(int(n));
}

// One row to insert. A QVariant left untouched is invalid and ends up as a null column, so each
// writer sets only the columns it has.
struct LogRow {
    int evento = 0;
    QDateTime dataEvento;
    int usuario = 0;
    int registro = 0;
    QString observacao;
    QVariant antigo;
    QVariant novo;
    QVariant loja;
    QString texto;
    QVariant campo;
};

void insertRow(const LogRow& r, Transaction& tr)
{
    Query q(tr.database(), &tr);
    q.setSql(QStringLiteral(
        "insert into MOV_LOG_CONTROLE (ID_LOG_EVENTO, DH_LOG_EVENTO, ID_LOG_USUARIO, ID_LOG_REGISTRO, "
        "DS_LOG_OBSERVACAO, ID_ANTIGO_CONTEUDO, ID_NOVO_CONTEUDO, DH_ATUALIZACAO_MAGENTO, TX_LOG_CONTROLE, "
        "ID_LOG_CAMPO) values (:evento, :data, :usuario, :registro, :observacao, :antigo, :novo, :loja, :texto, "
        ":campo)"));
    q.setParam(QStringLiteral("evento"), r.evento);
    // An invalid event date is written as null, not replaced by the current time.
    q.setParam(QStringLiteral("data"), r.dataEvento.isValid() ? QVariant(r.dataEvento) : QVariant());
    q.setParam(QStringLiteral("usuario"), r.usuario);
    q.setParam(QStringLiteral("registro"), r.registro);
    // Line breaks are normalised before the cut, so a "\r\n" counts as one character of the 200.
    q.setParam(QStringLiteral("observacao"), shared::logLines(r.observacao).left(kObservationSize));
    q.setParam(QStringLiteral("antigo"), r.antigo);
    q.setParam(QStringLiteral("novo"), r.novo);
    q.setParam(QStringLiteral("loja"), r.loja);
    // A text blob parameter; an empty text leaves the optional column null.
    q.setParam(QStringLiteral("texto"), r.texto.isEmpty() ? QVariant() : QVariant(shared::logLines(r.texto)));
    q.setParam(QStringLiteral("campo"), r.campo);
    q.exec();
}

// --- names from the catalogue ------------------------------------------------

QString quotedName(const QString& name)
{
    // Doubling an inner quote keeps it part of the name: a"b becomes "a""b". Quoted names are
    // case-sensitive in Firebird, which is why the catalogue's own spelling is passed in.
    QString n = name;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

// The table's name as the database holds it; empty when there is no such table.
QString catalogTable(Transaction& tr, const QString& name)
{
    if (name.trimmed().isEmpty())
        return QString();
    Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("select trim(RDB$RELATION_NAME) from RDB$RELATIONS where RDB$RELATION_NAME = :nome"));
    // Firebird stores unquoted names in upper case, so a configured "mov_financeiro" finds
    // MOV_FINANCEIRO. A table created under a quoted lower-case name is not found.
    q.setParam(QStringLiteral("nome"), name.trimmed().toUpper());
    q.open();
    return q.eof() ? QString() : q.field(0).asString();
}

// The column's name as the database holds it; empty when the table lacks it.
QString catalogColumn(Transaction& tr, const QString& table, const QString& column)
{
    // An empty table name, as catalogTable returns for an unknown table, gives an empty column
    // without a query, so callers can chain the two lookups and test the results once.
    if (table.isEmpty() || column.trimmed().isEmpty())
        return QString();
    Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS "
                            "where RDB$RELATION_NAME = :tabela and RDB$FIELD_NAME = :coluna"));
    q.setParam(QStringLiteral("tabela"), table);
    q.setParam(QStringLiteral("coluna"), column.trimmed().toUpper());
    q.open();
    return q.eof() ? QString() : q.field(0).asString();
}

// One column of the row whose key column equals the key; a null value when
// the row is missing. Every name must come from the catalogue.
QVariant readColumn(Transaction& tr, const QString& table, const QString& column, const QString& keyColumn,
                    const QVariant& key)
{
    // Names cannot be bound as parameters, so they are quoted into the statement; the key value is
    // bound. Reading on the caller's transaction also shows changes that transaction has not
    // committed yet.
    Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("select ") + quotedName(column) + QStringLiteral(" from ") + quotedName(table)
             + QStringLiteral(" where ") + quotedName(keyColumn) + QStringLiteral(" = :chave"));
    q.setParam(QStringLiteral("chave"), key);
    q.open();
    return q.eof() ? QVariant() : q.field(0).value();
}

// --- values and their texts --------------------------------------------------

bool isNullValue(const QVariant& v) { return !v.isValid() || v.isNull(); }

bool isLogDecimal(const QVariant& v) { return v.metaType() == QMetaType::fromType<platform::Decimal>(); }

// A number of the row as the exact amount: the editable dataset holds its
// amounts as Decimal; a double the program wrote counts by its value at
// four places.
platform::Decimal logAmount(const QVariant& v)
{
    if (isLogDecimal(v))
        return v.value<platform::Decimal>();
    // The SQL form is tried first, so a text that both parsers accept takes its SQL reading.
    if (v.typeId() == QMetaType::QString) {
        if (const auto d = platform::Decimal::parseSql(v.toString().trimmed()))
            return *d;
        if (const auto d = platform::Decimal::parseBrazilian(v.toString()))
            return *d;
    }
    return platform::Decimal::fromDouble(v.toDouble());
}

// Decides whether a field gets a log row, comparing by column type rather than by text. Two nulls
// are equal and a null differs from any value, so null against 0 or against an empty text is a
// change.
bool differs(const QVariant& a, const QVariant& b, FieldType type)
{
    const bool an = isNullValue(a);
    const bool bn = isNullValue(b);
    if (an || bn)
        return an != bn;
    switch (type) {
    case FieldType::SmallInt: case FieldType::Integer: case FieldType::BigInt:
        return a.toLongLong() != b.toLongLong();
    case FieldType::Numeric:
        // One Decimal side is enough to compare both as exact amounts; only when neither side is a
        // Decimal are they compared as doubles.
        if (isLogDecimal(a) || isLogDecimal(b)) {
            try {
                return logAmount(a) != logAmount(b);
            } catch (const std::exception&) {
                return true;  // no amount (out of range, not a number): logged as a change
            }
        }
        return a.toDouble() != b.toDouble();
    case FieldType::Float: case FieldType::Double:
        return a.toDouble() != b.toDouble();
    case FieldType::Date:
        return a.toDate() != b.toDate();
    case FieldType::Time:
        return a.toTime() != b.toTime();
    case FieldType::Timestamp:
        return a.toDateTime() != b.toDateTime();
    case FieldType::BinaryBlob:
        return a.toByteArray() != b.toByteArray();
    default:
        return a.toString() != b.toString();
    }
}

// A number in the general format: shortest form, decimal comma, no
// thousands separator.
QString generalNumber(double v)
{
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 becomes "0,3". From 1e15 upwards
    // this format switches to an exponent.
    QString s = QString::number(v, 'g', 15);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

// An amount in the same general format, from its exact digits.
QString generalNumber(const platform::Decimal& d) { return d.toSql().replace(QLatin1Char('.'), QLatin1Char(',')); }

// Chooses the format from the type the value itself carries, whereas valueText goes by the
// configured type first.
QString plainText(const QVariant& v)
{
    if (isLogDecimal(v))
        return generalNumber(v.value<platform::Decimal>());
    switch (v.typeId()) {
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("hh:mm:ss"));
    case QMetaType::QDateTime: return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    case QMetaType::Double: case QMetaType::Float: return generalNumber(v.toDouble());
    default: return v.toString();
    }
}

// A configured field of the logged table.
struct LoggedField {
    int id = 0;
    QString nome;
    // Type letter, upper-cased on loading: "D" date, "T" time, "I" integer or foreign key, "N"
    // number, "B" text kept in the complementary text. Other letters fall back to plainText.
    QString tipo;
    // When empty, an "I" field is logged as its number; otherwise the number is looked up in this
    // table.
    QString fkTabela;
    QString fkCampo;
    QString campoGravar;
};

// Loads the fields marked for logging. Their id order is also the order in which the change rows
// are written.
std::vector<LoggedField> loggedFields(Transaction& tr, int idTabela)
{
    Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("select ID_LOG_CAMPO, NM_CAMPO, CD_TP_CAMPO, NM_FK_TABELA, NM_FK_CAMPO, NM_CAMPO_GRAVAR "
                            "from FIX_LOG_CAMPO where ID_LOG_TABELA = :tabela and ST_REGISTRAR_ALTERACAO = 'S' "
                            "order by ID_LOG_CAMPO"));
    q.setParam(QStringLiteral("tabela"), idTabela);
    q.open();
    std::vector<LoggedField> fields;
    for (; !q.eof(); q.next())
        fields.push_back({q.field(0).asInteger(), q.field(1).asString().trimmed(),
                          q.field(2).asString().trimmed().toUpper(), q.field(3).asString().trimmed(),
                          q.field(4).asString().trimmed(), q.field(5).asString().trimmed()});
    return fields;
}

// The text recorded for a foreign key: the chosen column of the referenced
// row, empty when the row is gone. The names must exist in the database.
QString foreignText(Transaction& tr, const LoggedField& f, const QVariant& key)
{
    const QString table = catalogTable(tr, f.fkTabela);
    const QString keyColumn = catalogColumn(tr, table, f.fkCampo);
    const QString shown = catalogColumn(tr, table, f.campoGravar);
    // An unknown table leaves both columns empty too, so this test covers each wrong name. The
    // exception leaves GravaLogAlteracoes before its first insert.
    if (table.isEmpty() || keyColumn.isEmpty() || shown.isEmpty())
        throw DatabaseError(QStringLiteral("Log do campo %1: tabela ou coluna de referência inexistente (%2.%3, %4)")
                                .arg(f.nome, f.fkTabela, f.fkCampo, f.campoGravar));
    const QVariant v = readColumn(tr, table, shown, keyColumn, QVariant(key.toLongLong()));
    return isNullValue(v) ? QString() : plainText(v);
}

// Builds the text of one side of a change. Null is handled first, so a null foreign key reads
// "Nulo" and needs no lookup, while a key whose row is gone reads as an empty text.
QString valueText(Transaction& tr, const LoggedField& f, const QVariant& v)
{
    if (isNullValue(v))
        return kNulo;
    if (f.tipo == QLatin1String("D"))
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (f.tipo == QLatin1String("T"))
        return v.toTime().toString(QStringLiteral("hh:mm:ss"));
    if (f.tipo == QLatin1String("I"))
        return f.fkTabela.isEmpty() ? QString::number(v.toLongLong()) : foreignText(tr, f, v);
    if (f.tipo == QLatin1String("N"))
        return isLogDecimal(v) ? generalNumber(v.value<platform::Decimal>()) : generalNumber(v.toDouble());
    return plainText(v);
}

}  // namespace

namespace shared {

void setLogUserSource(std::function<int()> source) { userSource() = std::move(source); }

std::function<int()> logUserSource() { return userSource(); }

// The source is called again each time, so a change of user shows in the next row; without a
// source the answer is 0.
int logUser() { return userSource() ? userSource()() : 0; }

// The variable belongs to the attachment, not to the transaction, so it outlives the short
// transaction used here, and every new connection needs its own call. Firebird holds context
// values as text, hence the conversion. Zero or a negative user passes null, which removes the
// variable.
void MarcaUsuarioConexao(platform::db::Database& conexao, int usuario)
{
    platform::db::Transaction tr(&conexao, platform::db::Transaction::EndAction::Rollback);
    platform::db::scalarOr<int>(tr, QStringLiteral("select rdb$set_context('USER_SESSION', 'ID_USUARIO', :u) from rdb$database"),
                                {{"u", usuario > 0 ? QVariant(QString::number(usuario)) : QVariant()}}, 0);
    tr.commit();
}

QString logLines(const QString& text)
{
    QString s = text;
    // The pair must go first: replacing "\n" alone first would turn "\r\n" into two breaks.
    // "a\r\nb\nc" becomes "a\rb\rc".
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    s.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return s;
}

// The numbers are ID_LOG_TABELA values and must agree with the configuration tables. For an id not
// listed, GravaLogAlteracoes logs record 0 and takes old long texts from the dataset instead of
// the database.
QString logRecordKeyColumn(int idLogTabela)
{
    switch (idLogTabela) {
    case 2: return QStringLiteral("ID_PESSOA");
    case 3: return QStringLiteral("ID_FINANCEIRO");
    case 4: return QStringLiteral("ID_CONTATO_PESSOA");
    case 5: return QStringLiteral("ID_END_PESSOA");
    case 6: return QStringLiteral("ID_TAREFA");
    case 7: return QStringLiteral("ID_PRODUTO");
    case 8: return QStringLiteral("ID_PESAGEM");
    case 9: return QStringLiteral("ID_PARAMETRO");
    case 10: return QStringLiteral("ID_TABELA_PRECO");
    case 11: return QStringLiteral("ID_PRECO_TABELA");
    default: return QString();
    }
}

}  // namespace shared

// Does not look at whether the event is active; that check is made only in GravaLogAlteracoes. The
// field column stays null.
void GravaLogEvento(int evento, int usuario, int registro, const QVariant& antigoConteudo,
                    const QVariant& novoConteudo, const QDateTime& atualizacaoLoja, const QDateTime& dataEvento,
                    const QString& observacao, const QString& textoLog, Transaction* transacao)
{
    LogRow r;
    r.evento = evento;
    r.usuario = usuario;
    r.registro = registro;
    r.antigo = optionalKey(antigoConteudo);
    r.novo = optionalKey(novoConteudo);
    r.loja = isZero(atualizacaoLoja) ? QVariant() : QVariant(atualizacaoLoja);
    r.dataEvento = dataEvento;
    r.observacao = observacao;
    r.texto = textoLog;
    onTransaction(transacao, [&](Transaction& tr) { insertRow(r, tr); });
}

// Also the writer behind GravaLogAlteracoes, which passes 0 and an empty date for the columns it
// does not use. The old-content column stays null.
void GravaLogControle(int evento, int usuario, int registro, int novoConteudo, const QDateTime& atualizacaoLoja,
                      const QDateTime& dataEvento, const QString& observacao, const QString& textoLog, int campo,
                      Transaction* transacao)
{
    LogRow r;
    r.evento = evento;
    r.usuario = usuario;
    r.registro = registro;
    r.novo = novoConteudo != 0 ? QVariant(novoConteudo) : QVariant();
    r.loja = isZero(atualizacaoLoja) ? QVariant() : QVariant(atualizacaoLoja);
    r.dataEvento = dataEvento;
    r.observacao = observacao;
    r.texto = textoLog;
    r.campo = campo != 0 ? QVariant(campo) : QVariant();
    onTransaction(transacao, [&](Transaction& tr) { insertRow(r, tr); });
}

void GravaLogMudancaFase(int evento, int faseNova, int faseAntiga, int registro, Transaction* transacao)
{
    // The phase names are read in the same transaction as the insert. With no row for the old
    // phase the text starts "Mudança de Fase de: NENHUM para : ".
    onTransaction(transacao, [&](Transaction& tr) {
        auto descricao = [&](int fase, const QString& semFase) {
            Query q(tr.database(), &tr);
            q.setSql(QStringLiteral("select fso.ds_situacao_orcamento from fix_situacao_orcamento fso "
                                    "where fso.id_situacao_orcamento = :fase"));
            q.setParam(QStringLiteral("fase"), fase);
            q.open();
            return q.eof() ? semFase : q.field(0).asString();
        };
        LogRow r;
        r.evento = evento;
        r.dataEvento = shared::agoraEmpresa();
        r.usuario = shared::logUser();
        r.registro = registro;
        r.observacao = QStringLiteral("Mudança de Fase de: ") + descricao(faseAntiga, QStringLiteral("NENHUM"))
                       + QStringLiteral(" para : ") + descricao(faseNova, QString());
        // Written as it is, so a phase of 0 is stored as 0 here, whereas GravaLogControle would
        // store null.
        r.novo = faseNova;
        insertRow(r, tr);
    });
}

// Runs before the post, while the dataset still has both old and new values. It finds the event's
// table, compares each configured field, collects the changes and then inserts them. An exception
// on the way reaches the caller.
void GravaLogAlteracoes(int evento, DataSet& dataSet, const QStringList& omitidos)
{
    // Everything runs in the dataset's own transaction: the rows stand or
    // fall with the save that caused them.
    if (!dataSet.transaction())
        throw DatabaseError(QStringLiteral("%1: no transaction for the change log").arg(dataSet.objectName));
    Transaction& tr = *dataSet.transaction();

    int idTabela = 0;
    QString nmTabela;
    {
        Query q(tr.database(), &tr);
        q.setSql(QStringLiteral("select e.ID_LOG_TABELA, t.NM_TABELA from FIX_LOG_EVENTO e "
                                "left join FIX_LOG_TABELA t on t.ID_LOG_TABELA = e.ID_LOG_TABELA "
                                "where e.ID_LOG_EVENTO = :evento and e.ST_LOG_ATIVO = 'S'"));
        q.setParam(QStringLiteral("evento"), evento);
        q.open();
        if (q.eof())
            return;  // an inactive event reads no field configuration
        idTabela = q.field(0).asInteger();
        nmTabela = q.field(1).asString().trimmed().toUpper();
    }

    // A new financial movement is not compared, only an edited one.
    if (nmTabela == QLatin1String("MOV_FINANCEIRO") && dataSet.state() != DataSetState::Edit)
        return;

    const QString keyField = shared::logRecordKeyColumn(idTabela);
    // The dataset must carry the key column of its logged table. A key that is still null, as on a
    // new record without its number yet, is logged as record 0.
    const QVariant key = keyField.isEmpty() ? QVariant() : dataSet.fieldByName(keyField).value();
    const int registro = isNullValue(key) ? 0 : int(key.toLongLong());

    // Long texts are compared with what the database holds for the record.
    const QString table = catalogTable(tr, nmTabela);
    const QString keyColumn = catalogColumn(tr, table, keyField);

    // Every row is worked out before any is written, so a field the dataset
    // lacks or a bad reference leaves no rows behind.
    struct Change {
        int campo;
        QString observacao;
        QString texto;
    };
    std::vector<Change> changes;
    for (const LoggedField& f : loggedFields(tr, idTabela)) {
        // Tested before the field is looked up, so an omitted name is never read and need not
        // exist in the dataset.
        if (omitidos.contains(f.nome, Qt::CaseInsensitive))
            continue;
        const platform::db::Field field = dataSet.fieldByName(f.nome);  // an unknown field stops the post
        const FieldType type = field.info().type;
        const bool longText = type == FieldType::TextBlob || type == FieldType::BinaryBlob;

        QString antigo, novo, observacao, texto;
        if (longText) {
            QString stored;
            const QString column = catalogColumn(tr, table, f.nome);
            // The database is read only when the column, the key column and the key value are all
            // known. For a new record that already has a key no row is found, so the stored text
            // is empty and the log shows "Nulo" as the old value.
            if (!column.isEmpty() && !keyColumn.isEmpty() && !isNullValue(key))
                stored = readColumn(tr, table, column, keyColumn, key).toString();
            else
                stored = dataSet.oldValue(f.nome).toString();
            const QString current = field.asString();
            // Both sides are normalised, so a text that differs only in its line breaks, "a\r\nb"
            // against "a\nb", gives no row. Null and empty also count as equal here, unlike in
            // differs.
            if (shared::logLines(stored) == shared::logLines(current))
                continue;
            antigo = stored.isEmpty() ? kNulo : stored;
            novo = current.isEmpty() ? kNulo : current;
        } else {
            const QVariant oldValue = dataSet.oldValue(f.nome);
            const QVariant newValue = field.value();
            if (!differs(oldValue, newValue, type))
                continue;
            antigo = valueText(tr, f, oldValue);
            novo = valueText(tr, f, newValue);
            if (f.tipo == QLatin1String("B")) {
                antigo = antigo.isEmpty() ? kNulo : antigo;
                novo = novo.isEmpty() ? kNulo : novo;
            }
        }

        // The configured type, not the column type, decides where the text goes. Type "B" puts
        // both versions in the complementary text; the rest go into the observation, for example
        // "12,5 ==> 13", which insertRow cuts to its size.
        if (f.tipo == QLatin1String("B")) {
            observacao = QStringLiteral("Vide Texto Complementar");
            texto = QStringLiteral("De: \r") + antigo + QStringLiteral(" \r\rPara: \r") + novo;
        } else {
            observacao = antigo + QStringLiteral(" ==> ") + novo;
        }
        changes.push_back({f.id, observacao, texto});
    }

    // Time and user are taken once, so all rows of one save carry the same values.
    const QDateTime agora = shared::agoraEmpresa();
    const int usuario = shared::logUser();
    // Passing &tr keeps the inserts in the dataset's transaction; a null pointer would commit each
    // row on its own, even if the save then failed.
    for (const Change& c : changes)
        GravaLogControle(evento, usuario, registro, 0, QDateTime(), agora, c.observacao, c.texto, c.campo, &tr);
}

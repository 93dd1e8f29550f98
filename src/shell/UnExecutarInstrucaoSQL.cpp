/*
 * Produces, stores, reads back and runs batches of SQL statements. GeraLoteFormulariosComponentes
 * turns the screen and button registers into a list of statements, GravaArquivoLote writes that
 * list out line by line, LeArquivoLote returns the file's text, and DivideLoteSql cuts it into the
 * list that ExecutaLoteSql runs. Execution has its own transaction, which is committed after each
 * statement that changes the structure, so a failing batch can stay applied up to the last of
 * those. Once the statements have started to run, success and failure are both written to the
 * event log.
 */
#include "shell/UnExecutarInstrucaoSQL.h"
#include "shared/UnDatas.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnProgresso.h"
#include "shared/UnTexto.h"

#include <QDateTime>
#include <algorithm>
#include <QFile>
#include <QSaveFile>
#include <stdexcept>
#include <QRegularExpression>

namespace shell {

namespace {

using platform::db::Query;
using platform::db::quotedSql;

// Statements that end or split the transaction the batch runs in.
bool controlaTransacao(const QString& instrucao)
{
    // Only the start of the statement is tested, and the closing \b demands a whole word: "COMMIT
    // WORK" matches, a name such as "commit_x" does not. "set" counts only when "transaction"
    // follows, so "set generator" passes.
    static const QRegularExpression re(
        QStringLiteral("^\\s*(commit|rollback|savepoint|release\\s+savepoint|set\\s+transaction)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return re.match(instrucao).hasMatch();
}

}  // namespace

// Decides where ExecutaLoteSql commits in the middle of a batch. The test looks at the first words
// only: "ALTER TABLE ..." is true, while an insert that carries the word "alter" in a value is
// false.
bool AlteraEstrutura(const QString& instrucao)
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*(create|alter|drop|recreate|comment\\s+on|grant|revoke|declare\\s+external|set\\s+generator|"
                       "create\\s+or\\s+alter)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return re.match(instrucao).hasMatch();
}

// True when at least one statement would cause such an intermediate commit, which means the batch
// can no longer be undone as a whole; an empty list gives false.
bool LoteAlteraEstrutura(const QStringList& instrucoes)
{
    return std::any_of(instrucoes.begin(), instrucoes.end(), [](const QString& i) { return AlteraEstrutura(i); });
}

namespace {

QString observacaoLote(const QString& arquivo, const QString& resultado)
{
    // The two-argument arg fills both places in one pass, so a "%2" inside the file name is left
    // as it is.
    return QStringLiteral("Lote SQL %1: %2").arg(arquivo, resultado);
}

}  // namespace

// Line breaks become spaces before the split, so a statement may span several lines; a break
// inside a quoted value turns into a space as well.
QStringList DivideLoteSql(const QString& texto)
{
    QString t = texto;
    // Lone line feeds (files written here) mean no more than the CR LF pairs.
    t.replace(QLatin1String("\r\n"), QLatin1String(" "));
    // The pairs have to go first: replacing the single characters straight away would leave two
    // spaces for each CR LF.
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    QStringList pecas;
    QuebraTextoEmLista(t, pecas);
    QStringList instrucoes;
    // Blank pieces are dropped here, so the statement numbers in ExecutaLoteSql's messages count
    // only pieces with text.
    for (const QString& p : pecas)
        if (!p.trimmed().isEmpty())
            instrucoes << p.trimmed();
    return instrucoes;
}

// Two refusals come first, each with a message and a SilentAbort: the wrong user and a batch with
// transaction control. After that, errors are logged and rethrown without a message, so telling
// the user is left to the caller. An empty list passes both checks and commits just its log entry.
void ExecutaLoteSql(const QStringList& instrucoes, const QString& nomeArquivo, int usuario)
{
    namespace ui = platform::ui;
    if (usuario != kUsuarioSuporte) {
        ui::showError(QStringLiteral("Acesso exclusivo para a Quorvel"));
        throw platform::SilentAbort();
    }
    // The whole list is checked before the first statement runs, so a "commit" in the last place
    // still refuses the batch with nothing applied.
    for (int i = 0; i < instrucoes.size(); ++i)
        if (controlaTransacao(instrucoes.at(i))) {
            ui::showError(QStringLiteral("O lote não pode conter controle de transação (instrução %1 de %2).")
                              .arg(i + 1)
                              .arg(instrucoes.size()));
            throw platform::SilentAbort();
        }

    auto& c = shared::mainConnection();
    // A transaction of its own, so nothing the screens hold pending on the
    // forms' transaction is committed with the batch, and a failure undoes
    // exactly the batch.
    platform::db::Transaction tr(&c.IBDezeridi, platform::db::Transaction::EndAction::Rollback);
    // Lives outside the try because the handler reads it: below the list's size it is the index of
    // the statement that failed, equal to the size it means that all ran and the log entry or the
    // last commit failed.
    int atual = 0;
    int gravadas = 0;  // the statements committed with a change of the structure
    try {
        for (; atual < instrucoes.size(); ++atual) {
            {
                // The inner block destroys the query before the commit that may follow.
                Query q(&c.IBDezeridi, &tr);
                q.setSql(instrucoes.at(atual));
                q.exec();
            }
            if (AlteraEstrutura(instrucoes.at(atual))) {
                // Also commits the data statements run since the previous commit. With five
                // statements, the second a "create table" and the fourth failing, 1 and 2 stay, 3
                // is undone, and the log says "falhou na instrução 4 de 5, gravadas as instruções
                // 1 a 2".
                tr.commit();
                gravadas = atual + 1;
            }
        }
        // Written through the batch's transaction, so the success entry and the statements still
        // pending are committed together or not at all.
        GravaLogEvento(kEventoLoteSql, usuario, 0, QVariant(), QVariant(), QDateTime(), shared::agoraEmpresa(),
                       observacaoLote(nomeArquivo, QStringLiteral("%1 instruções executadas").arg(instrucoes.size())),
                       QString(), &tr);
        tr.commit();
    } catch (const std::exception& e) {
        // The rollback precedes the log entry below, which is written without tr; inside it, the
        // entry would be lost with the batch.
        if (tr.active())
            tr.rollback();
        const QString aplicado = gravadas == 0 ? QStringLiteral("nada aplicado")
                                               : QStringLiteral("gravadas as instruções 1 a %1").arg(gravadas);
        const QString falha = atual < instrucoes.size()
                                  ? QStringLiteral("falhou na instrução %1 de %2, %3").arg(atual + 1).arg(instrucoes.size()).arg(aplicado)
                                  : QStringLiteral("falhou ao gravar, %1").arg(aplicado);
        // Adds the failing statement after the error text; when the failure came after the last
        // statement there is none to add.
        const QString texto = QString::fromUtf8(e.what())
                              + (atual < instrucoes.size() ? QStringLiteral("\r") + instrucoes.at(atual) : QString());
        GravaLogEvento(kEventoLoteSql, usuario, 0, QVariant(), QVariant(), QDateTime(), shared::agoraEmpresa(),
                       observacaoLote(nomeArquivo, falha), texto);
        throw;
    }
}

// Counts ids of either sign, while GeraLoteFormulariosComponentes exports only negative ones, so
// this number may exceed the rows exported.
int ContaFormulariosModificados()
{
    return platform::db::scalarOr<int>(shared::mainConnection().IBT_Gen,
                                       QStringLiteral(" select Count(*) as qtde from SIS_FORMULARIO sf where sf.id_aplicativo in (1,2,3)"
                                                      " and sf.st_modificado = 'S'"),
                                       {}, 0);
}

// Goes by the button's own mark; the screen is joined only for its id_aplicativo, so a marked
// button counts even when its screen is unmarked.
int ContaComponentesModificados()
{
    return platform::db::scalarOr<int>(shared::mainConnection().IBT_Gen,
                                       QStringLiteral(" select Count(*) as qtde from SIS_COMPONENTE sc inner join sis_formulario sf on"
                                                      " (sf.id_form = sc.id_form) where sf.id_aplicativo in (1,2,3) and sc.st_modificado = 'S'"),
                                       {}, 0);
}

// Only reads the local database; the changes are text for the database that later runs the batch.
// The order of the phases matters there: the later statements look for the negative-id screens and
// buttons that phases 1 and 2 put in place. With apenasModificados only those two phases shrink,
// while phases 3 and 4 are written in full.
QStringList GeraLoteFormulariosComponentes(bool apenasModificados, bool desmarcarModificados)
{
    auto& c = shared::mainConnection();
    QStringList lista;
    const QString soModificados = apenasModificados ? QStringLiteral(" and sf.st_modificado = 'S'") : QString();
    const QString soComponentesModificados = apenasModificados ? QStringLiteral(" and sc.st_modificado = 'S'") : QString();
    const QString titulo = QStringLiteral("Aguarde ...");
    const QString rodape = QStringLiteral("Aguarde o processamento...");

    // The progress closes however the export ends.
    struct Fecha {
        ~Fecha() { FechaProgresso(); }
    } fecha;
    // Called after fecha exists, so the progress is closed even if an exception leaves this call.
    MostraProgresso();

    // 1. Screens.
    {
        Query q(&c.IBDezeridi, &c.IBT_Gen);
        q.setSql(QStringLiteral(" select sf.ID_FORM, sf.NM_FORM, sf.DS_CAPTION, sf.ID_APLICATIVO from SIS_FORMULARIO sf"
                                " where sf.id_aplicativo in (1,2,3) and sf.id_form < 0")
                 + soModificados + QStringLiteral(" order by sf.id_aplicativo, sf.ID_FORM"));
        q.open();
        // All rows are fetched before recordCount is used as the upper end of the progress.
        q.fetchAll();
        IniciaProgresso(QStringLiteral("Processando Fase 1/5..."), titulo, rodape, 0, q.recordCount());
        for (q.first(); !q.eof(); q.next()) {
            lista << QStringLiteral("UPDATE OR INSERT INTO SIS_FORMULARIO (ID_FORM, NM_FORM, DS_CAPTION, ID_APLICATIVO) VALUES (")
                         + QString::number(q.field(0).asInteger()) + QLatin1Char(',') + quotedSql(q.field(1).asString())
                         + QLatin1Char(',') + quotedSql(q.field(2).asString()) + QLatin1Char(',')
                         + QString::number(q.field(3).asInteger()) + QStringLiteral(") MATCHING (ID_FORM);;");
            IncrementaProgresso();
        }
        // Becomes a blank line in the file for the reader's sake; DivideLoteSql turns it into a
        // space, so it adds no statement.
        lista << QString();
    }
    // 2. Buttons, every one active.
    {
        Query q(&c.IBDezeridi, &c.IBT_Gen);
        q.setSql(QStringLiteral(" select sc.ID_COMPONENTE, sc.ID_FORM, sc.NM_COMPONENTE, sc.NM_CLASSE, sc.DS_CAPTION, sc.ST_ATIVO"
                                " from SIS_COMPONENTE sc inner join SIS_FORMULARIO sf on (sf.id_form = sc.id_form)"
                                " where sf.id_aplicativo in (1,2,3) and sc.ID_COMPONENTE < 0")
                 + soComponentesModificados + QStringLiteral(" order by sf.id_aplicativo, sf.ID_FORM"));
        q.open();
        q.fetchAll();
        IniciaProgresso(QStringLiteral("Processando Fase 2/5..."), titulo, rodape, 0, q.recordCount());
        for (q.first(); !q.eof(); q.next()) {
            lista << QStringLiteral("UPDATE OR INSERT INTO SIS_COMPONENTE (ID_COMPONENTE, ID_FORM, NM_COMPONENTE, NM_CLASSE,"
                                    " DS_CAPTION, ST_ATIVO) VALUES (")
                         + QString::number(q.field(0).asInteger()) + QLatin1Char(',')
                         + quotedSql(QString::number(q.field(1).asInteger())) + QLatin1Char(',')
                         + quotedSql(q.field(2).asString()) + QLatin1Char(',') + quotedSql(q.field(3).asString())
                         + QLatin1Char(',') + quotedSql(q.field(4).asString()) + QLatin1Char(',')
                         + quotedSql(QStringLiteral("S")) + QStringLiteral(") MATCHING (ID_COMPONENTE);;");
            IncrementaProgresso();
        }
        lista << QString();
    }
    // 3. Grants move to the master button of the same screen and button name.
    IniciaProgresso(QStringLiteral("Processando Fase 3/5..."), titulo, rodape, 0, 1);
    // Finds the negative-id button with the same screen name and button name as sc and sf, taking
    // the lowest id_aplicativo among the screens of that name. It refers to the aliases sc and sf,
    // so it works only inside a query that defines them, as the next one does.
    const QString x = QStringLiteral(
        "(select comp.id_componente from sis_componente comp inner join sis_formulario form on (form.id_form = comp.id_form)"
        " where form.nm_form = sf.nm_form and comp.nm_componente = sc.nm_componente and form.id_aplicativo ="
        " (select min(b.id_aplicativo) from sis_componente a inner join sis_formulario b on (b.nm_form = form.nm_form)"
        " where a.nm_componente = comp.nm_componente and comp.id_componente < 0) and comp.id_componente < 0)");
    // Looks up the replacement for the one grant in aut. A grant on button 57 whose names also
    // exist under button -8 yields -8.
    const QString s = QStringLiteral("( SELECT distinct ") + x
                      + QStringLiteral(" as ID_NOVO FROM sis_evento_autorizado sea INNER join sis_componente sc on"
                                       " (sc.id_componente = sea.id_componente) INNER join sis_formulario sf on"
                                       " (sf.id_form = sc.id_form) WHERE ")
                      + x + QStringLiteral(" is not null and sea.id_evento_autorizado = aut.id_evento_autorizado )");
    // The same subquery supplies the value and the condition; without the condition, a grant with
    // no negative-id counterpart would have its id_componente set to null.
    lista << QStringLiteral("UPDATE sis_evento_autorizado aut SET aut.id_componente = ") + s + QStringLiteral(" WHERE ") + s
                 + QStringLiteral(" is not null;;");
    lista << QString();
    // 4. Screens no longer registered.
    IniciaProgresso(QStringLiteral("Processando Fase 4/5..."), titulo, rodape, 0, 1);
    // The 0 takes a screen out of the (1,2,3) filters used here without deleting it. Screens with
    // a negative id find their own name in the subquery and stay as they are.
    lista << QStringLiteral("update sis_formulario sf set sf.id_aplicativo = 0 where sf.nm_form not in (select form.nm_form"
                            " from sis_formulario form where form.id_form < 0 );;");
    lista << QString();
    // Follows the update above, which has already given 0 to null rows whose name has no
    // negative-id screen, so those rows escape this delete.
    lista << QStringLiteral("delete from sis_formulario sf where sf.id_form > 0 and sf.id_aplicativo is null;;");
    // 5. The marks are cleared in the receiving database only.
    if (desmarcarModificados) {
        lista << QStringLiteral("update sis_formulario sf set sf.st_modificado = null where sf.st_modificado = 'S';;");
        lista << QStringLiteral("update sis_componente sc set sc.st_modificado = null where sc.st_modificado = 'S';;");
    }
    return lista;
}

}  // namespace shell

namespace shell {

void GravaArquivoLote(const QStringList& linhas, const QString& caminho)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed
    // export leaves an earlier file intact. Write errors are remembered and make commit return
    // false, which is why the single writes are not checked.
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error(QStringLiteral("Não foi possível gravar %1: %2").arg(caminho, f.errorString()).toStdString());
    for (const QString& l : linhas)
        f.write((l + QStringLiteral("\r\n")).toLatin1());
    if (!f.commit())
        throw std::runtime_error(QStringLiteral("Não foi possível gravar %1: %2").arg(caminho, f.errorString()).toStdString());
}

// Decodes as Latin-1, one byte per character, to match GravaArquivoLote; another encoding on
// either side would garble accented captions. The CR LF pairs are returned untouched for
// DivideLoteSql, and an empty file gives an empty text, not an error.
QString LeArquivoLote(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Não foi possível ler %1: %2").arg(caminho, f.errorString()).toStdString());
    return QString::fromLatin1(f.readAll());
}

}  // namespace shell

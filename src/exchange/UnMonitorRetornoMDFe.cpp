/*
 * Turns the MDF-e answer files waiting on disk into updates of the manifest's row or of its
 * driver's row. A pass lists the files company by company, then each one is read whole, parsed
 * into zero or more answers, moved into "OK" and applied in a transaction of its own. Parsing
 * comes before the move, so an unrecognised file stays where it was, and a database error moves
 * the file back. The backup copy of an authorised document is written only after the commit.
 * Passes share no state except the set of paths already warned about.
 */
#include "exchange/UnMonitorRetornoMDFe.h"
#include "shared/UnDatas.h"

#include "exchange/UnMDFe.h"
#include "exchange/UnXmlCaptura.h"
#include "platform/core/Paths.h"
#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "shared/UnPastaServidor.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>

namespace exchange {

namespace {

void avisaRetornoMDFe(const QString& arquivo, const char* motivo)
{
    // Lives as long as the process, because a file that stays in the folder is met again on every
    // pass. The path alone is the key, so a second reason for the same path is not logged.
    static QSet<QString> avisados;
    if (avisados.contains(arquivo))
        return;
    avisados.insert(arquivo);
    qWarning("MDF-e answer monitor: %s: %s", motivo, qUtf8Printable(arquivo));
}

// Cutting at 19 characters drops the zone offset and keeps the clock time as written:
// "2026-03-05T14:05:09-03:00" gives 14:05:09. Missing or malformed text gives an invalid
// date-time, which is later bound as NULL.
QDateTime momentoRetornoMDFe(const QString& texto) { return QDateTime::fromString(texto.left(19), QStringLiteral("yyyy-MM-ddTHH:mm:ss")); }

// Every element of that local name in the tree, in document order.
void procuraMDFe(const ElementoXml* e, const QString& nome, std::vector<const ElementoXml*>& achados)
{
    if (e->nome == nome)
        achados.push_back(e);
    for (const auto& f : e->filhos)
        procuraMDFe(f.get(), nome, achados);
}

// A default QVariant binds as SQL NULL, which the coalesce in the protocol update relies on to
// tell a missing number from a present one.
QVariant textoOuNuloMDFe(const QString& texto) { return texto.isEmpty() ? QVariant() : QVariant(texto); }
QVariant momentoOuNuloMDFe(const QDateTime& dh) { return dh.isValid() ? QVariant(dh) : QVariant(); }

// Relies on the 44-character key checked by LeRetornoMDFe: characters 6 to 19 are the CNPJ and 2
// to 5 the year and month, so a key starting "352603" gives the month "202603".
bool guardaAutorizado(const RetornoMDFe& r, const QByteArray& dados)
{
    const QString cnpj = r.chave.mid(6, 14);
    QString pasta;
    try {
        pasta = RetornaPastaBackupMDFe(cnpj, QStringLiteral("20") + r.chave.mid(2, 4));
    } catch (const std::exception&) {
        // By now the answer is committed, so a folder that cannot be obtained ends only the copy
        // and does not reach the caller as an exception.
        return false;
    }
    // The file name is appended directly, so the folder must already end in a separator. QSaveFile
    // replaces an existing copy only at commit, so a failed write leaves the earlier one intact.
    QSaveFile f(pasta + QStringLiteral("MDFe") + r.chave + QStringLiteral("-procMDFe.xml"));
    if (!f.open(QIODevice::WriteOnly) || f.write(dados) != dados.size() || !f.commit()) {
        avisaRetornoMDFe(f.fileName(), "authorised MDF-e cannot be kept in the backup folder");
        return false;
    }
    return true;
}

}  // namespace

std::vector<RetornoMDFe> LeRetornoMDFe(const QByteArray& xml, const QString& nomeArquivo)
{
    std::vector<RetornoMDFe> retornos;
    QString erro;
    const std::unique_ptr<ElementoXml> raiz = LeXml(xml, &erro);
    if (!raiz)
        return retornos;
    const bool proc = raiz->nome == QLatin1String("mdfeProc");
    std::vector<const ElementoXml*> prots;
    // Searching the whole tree finds the protocol at any depth, so the different wrappers need no
    // code of their own, and an answer with several protocols gives one entry for each.
    procuraMDFe(raiz.get(), QStringLiteral("protMDFe"), prots);
    for (const ElementoXml* p : prots) {
        const ElementoXml* inf = p->filho(QStringLiteral("infProt"));
        if (!inf)
            continue;
        RetornoMDFe r;
        r.tipo = TipoRetornoMDFe::Protocolo;
        r.chave = inf->textoFilho(QStringLiteral("chMDFe")).trimmed();
        r.status = inf->textoFilho(QStringLiteral("cStat")).toInt();
        r.protocolo = inf->textoFilho(QStringLiteral("nProt")).trimmed();
        r.momento = momentoRetornoMDFe(inf->textoFilho(QStringLiteral("dhRecbto")));
        // Status 100 alone is not enough: the same protocol inside a lot or situation answer comes
        // without the document, and only an mdfeProc file is worth keeping as the backup.
        r.autorizado = proc && r.status == 100;
        // toInt gives 0 for missing or non-numeric text, so this drops entries that have no usable
        // status as well as those with an incomplete key.
        if (r.chave.size() == 44 && r.status > 0)
            retornos.push_back(r);
    }
    if (raiz->nome == QLatin1String("retEventoMDFe")) {
        const ElementoXml* inf = raiz->filho(QStringLiteral("infEvento"));
        // For a name ending in "-110114-02-eve.xml" the captures are the key, 110114 and "02",
        // which becomes sequence 2.
        static const QRegularExpression nome(QStringLiteral("MDFe([0-9]{44})-([0-9]{6})-([0-9]{2})-"));
        const QRegularExpressionMatch m = nome.match(QFileInfo(nomeArquivo).fileName());
        if (inf) {
            RetornoMDFe r;
            r.tipo = TipoRetornoMDFe::Evento;
            r.chave = inf->textoFilho(QStringLiteral("chMDFe")).trimmed();
            r.tpEvento = inf->textoFilho(QStringLiteral("tpEvento")).toInt();
            r.sequencia = inf->textoFilho(QStringLiteral("nSeqEvento")).toInt();
            // The content wins; the name fills only the fields the answer left empty or zero.
            if (m.hasMatch()) {
                if (r.chave.isEmpty())
                    r.chave = m.captured(1);
                if (r.tpEvento == 0)
                    r.tpEvento = m.captured(2).toInt();
                if (r.sequencia == 0)
                    r.sequencia = m.captured(3).toInt();
            }
            r.status = inf->textoFilho(QStringLiteral("cStat")).toInt();
            r.protocolo = inf->textoFilho(QStringLiteral("nProt")).trimmed();
            r.momento = momentoRetornoMDFe(inf->textoFilho(QStringLiteral("dhRegEvento")));
            if (r.chave.size() == 44 && r.status > 0 && r.tpEvento > 0)
                retornos.push_back(r);
        }
    }
    return retornos;
}

int AplicaRetornoMDFe(platform::db::Transaction& tr, const RetornoMDFe& r)
{
    using platform::db::exec;
    const QString chave = QStringLiteral("MDFe") + r.chave;
    const platform::db::Params valores = {{"st", QString::number(r.status)},
                                          {"prot", textoOuNuloMDFe(r.protocolo)},
                                          {"dh", momentoOuNuloMDFe(r.momento)},
                                          {"chave", chave}};
    // The coalesce keeps the stored protocol number when this answer has none, while status and
    // time are overwritten each time. The event updates below replace all three.
    if (r.tipo == TipoRetornoMDFe::Protocolo)
        return exec(tr, QStringLiteral("update mov_mdfe set cd_st_mdfe = :st, no_protocolo_mdfe = coalesce(:prot, no_protocolo_mdfe),"
                                       " dh_processa_mdfe = :dh where cd_chave_acesso_mdfe = :chave"),
                    valores);
    switch (r.tpEvento) {
    case 110112:
        return exec(tr, QStringLiteral("update mov_mdfe set cd_st_enc_mdfe = :st, no_protocolo_enc_mdfe = :prot,"
                                       " dh_processa_enc_mdfe = :dh where cd_chave_acesso_mdfe = :chave"),
                    valores);
    case 110111:
        return exec(tr, QStringLiteral("update mov_mdfe set cd_st_can_mdfe = :st, no_protocolo_can_mdfe = :prot,"
                                       " dh_processa_can_mdfe = :dh where cd_chave_acesso_mdfe = :chave"),
                    valores);
    case 110114: {
        platform::db::Params p = valores;
        p.push_back({"seq", r.sequencia});
        // The driver's row is found by manifest and sequence together, since the sequence alone
        // does not identify the manifest.
        return exec(tr, QStringLiteral("update mov_mdf_condutor set cd_st_condutor = :st, no_protocolo_condutor = :prot,"
                                       " dh_processa_condutor = :dh where no_seq_evento = :seq and id_mdf ="
                                       " (select first 1 id_mdf from mov_mdfe where cd_chave_acesso_mdfe = :chave order by id_mdfe)"),
                    p);
    }
    default:
        return 0;
    }
}

QStringList ArquivosRetornoMDFe(platform::db::Database& banco)
{
    QStringList arquivos;
    platform::db::Transaction tr(&banco, platform::db::Transaction::EndAction::Rollback);
    const QString raiz = RetornaPastaRaizMDFe(tr);
    if (raiz.isEmpty())
        return arquivos;
    // The CNPJ becomes part of a folder path, so anything but exactly 14 digits is skipped.
    static const QRegularExpression cnpjValido(QStringLiteral("^[0-9]{14}$"));
    QSet<QString> vistos;
    for (platform::db::Rows r = platform::db::open(tr, QStringLiteral("select no_cnpj_cpf from cad_pessoa where st_emitente_mdfe = 'S'"));
         !r.eof(); r.next()) {
        const QString cnpj = r[0].asString().trimmed();
        if (!cnpjValido.match(cnpj).hasMatch() || vistos.contains(cnpj))
            continue;
        // Several rows may hold the same CNPJ; without this its files would be listed twice.
        vistos.insert(cnpj);
        const QString pasta = RetornaPastaMDFe(3, raiz, cnpj);
        QStringList nomes = shared::arquivosSemLinks(pasta);
        nomes.sort();
        for (const QString& nome : nomes)
            if (nome.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
                arquivos << platform::joinPath(pasta, nome);
    }
    return arquivos;
}

bool ProcessaRetornoMDFe(platform::db::Database& banco, const QString& arquivo)
{
    QByteArray dados;
    if (!shared::leArquivoSemLink(arquivo, 8 * 1024 * 1024, dados)) {
        // A file that is gone was probably claimed by another instance, so only one still present
        // deserves a warning.
        if (QFileInfo::exists(arquivo))
            avisaRetornoMDFe(arquivo, "file cannot be read");
        return false;
    }
    const std::vector<RetornoMDFe> retornos = LeRetornoMDFe(dados, arquivo);
    if (retornos.empty()) {
        avisaRetornoMDFe(arquivo, "not an MDF-e answer the monitor knows");
        return false;
    }
    // The claim: whoever moves the file into "OK" applies it.
    const QFileInfo info(arquivo);
    const QString pastaOk = platform::joinPath(info.absolutePath(), QStringLiteral("OK"));
    QDir().mkpath(pastaOk);
    QString destino = platform::joinPath(pastaOk, info.fileName());
    // exists() follows links and reports a dangling one as absent, hence the separate link test. A
    // taken name gets a timestamp to the millisecond, so a repeated answer does not collide with
    // the earlier one.
    if (QFileInfo::exists(destino) || QFileInfo(destino).isSymLink())
        destino = platform::joinPath(pastaOk, info.completeBaseName() + QLatin1Char('-')
                                                  + shared::agoraEmpresa().toString(QStringLiteral("yyyyMMddHHmmsszzz"))
                                                  + QStringLiteral(".xml"));
    if (!shared::instalaSemSubstituir(arquivo, destino)) {
        if (QFileInfo::exists(arquivo))
            avisaRetornoMDFe(arquivo, "file cannot be moved into Retorno/OK");
        return false;
    }
    platform::db::Transaction tr(&banco, platform::db::Transaction::EndAction::Rollback);
    try {
        for (const RetornoMDFe& r : retornos)
            AplicaRetornoMDFe(tr, r);
        tr.commit();
    } catch (const platform::db::DatabaseError& e) {
        if (tr.active())
            tr.rollback();
        // Moving the file back before leaving lets a later pass try it again. A lock conflict is
        // expected and just returns false; other database errors are rethrown and end the pass.
        shared::instalaSemSubstituir(destino, arquivo);
        if (e.isLockConflict())
            return false;
        throw;
    }
    // Runs after the commit, and its result is not used: a failed copy does not undo the applied
    // answer.
    for (const RetornoMDFe& r : retornos)
        if (r.autorizado)
            guardaAutorizado(r, dados);
    return true;
}

int VarreRetornosMDFe(platform::db::Database& banco)
{
    int aplicados = 0;
    // The list is complete, and its read transaction closed, before the first file is processed.
    for (const QString& arquivo : ArquivosRetornoMDFe(banco))
        if (ProcessaRetornoMDFe(banco, arquivo))
            ++aplicados;
    return aplicados;
}

}  // namespace exchange

/*
 * Collects CT-e answers from the companies' folders and records their status, protocol and time in
 * mov_cte_ret. A sweep lists the candidate files and takes them one at a time: read, parse, move
 * into "OK", update the database and, for an authorised document, keep a copy in the backup
 * folder. The move comes before the update and serves as the lock between monitors on the same
 * folder, so a database error has to move the file back. A file that cannot be parsed stays where
 * it is.
 */
#include "exchange/UnMonitorRetornoCTe.h"
#include "shared/UnDatas.h"

#include "exchange/UnAcompanhamentoCTe.h"
#include "exchange/UnCTe.h"
#include "platform/core/Paths.h"
#include "platform/core/SharedFile.h"
#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "shared/UnPastaServidor.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

namespace exchange {

namespace {

const QString kProcCTe = QStringLiteral("-procCTe.xml");
const QString kRetCTe = QStringLiteral("-ret-cte.xml");
const QString kSitCTe = QStringLiteral("-sit.xml");
const QString kEveCTe = QStringLiteral("-eve.xml");

bool nomeRetornoCTe(const QString& nome)
{
    // The requests end alike ("-ped-sit.xml", "-ped-eve.xml"): never answers.
    if (nome.endsWith(QStringLiteral("-ped-sit.xml"), Qt::CaseInsensitive)
        || nome.endsWith(QStringLiteral("-ped-eve.xml"), Qt::CaseInsensitive))
        return false;
    for (const QString& s : {kProcCTe, kRetCTe, kSitCTe, kEveCTe})
        if (nome.endsWith(s, Qt::CaseInsensitive))
            return true;
    return false;
}

// Warns once per path for the life of the process: an unreadable file stays in its folder and is
// met again by every sweep, which would repeat the same line in the log.
void avisaRetornoCTe(const QString& arquivo, const char* motivo)
{
    static QSet<QString> avisados;
    if (avisados.contains(arquivo))
        return;
    avisados.insert(arquivo);
    qWarning("CT-e answer monitor: %s: %s", motivo, qUtf8Printable(arquivo));
}

}  // namespace

// The file name decides which group is read and which root elements are accepted, and the content
// must then agree with it. Nothing is returned for an unknown name, broken XML, a key that is not
// 44 digits, a status that is not three digits or an unexpected root. Protocol and time are
// optional.
std::optional<RetornoCTe> LeRetornoCTe(const QByteArray& xml, const QString& nomeArquivo)
{
    const QString nome = QFileInfo(nomeArquivo).fileName();
    if (!nomeRetornoCTe(nome))
        return std::nullopt;
    RetornoCTe r;
    r.evento = nome.endsWith(kEveCTe, Qt::CaseInsensitive);
    const bool proc = nome.endsWith(kProcCTe, Qt::CaseInsensitive);
    // The values of the protocol (infProt) or of the event's answer
    // (infEvento of retEventoCTe); the key wherever it is.
    const QString grupo = r.evento ? QStringLiteral("infEvento") : QStringLiteral("infProt");
    QXmlStreamReader x(xml);
    QString raiz;
    // Depth of the open group, 0 while outside it. In cteProc/protCTe/infProt the group opens at
    // level 3, so only elements at level 4, its direct children, are read as values.
    int dentro = 0;
    int nivel = 0;
    bool respostaEvento = false;  // inside retEventoCTe (not the request's echo)
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            ++nivel;
            const QString n = x.name().toString();
            if (nivel == 1)
                raiz = n;
            if (n == QLatin1String("retEventoCTe"))
                respostaEvento = true;
            if (n == grupo && (!r.evento || respostaEvento)) {
                dentro = nivel;
                continue;
            }
            if (dentro > 0 && nivel == dentro + 1) {
                const QString v = x.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
                // readElementText stops on the element's own end tag, which the loop then never
                // sees, so its level is taken off here. Without this the count would drift after
                // the first value and the siblings that follow would be missed.
                --nivel;
                if (n == QLatin1String("cStat"))
                    r.situacao = v;
                else if (n == QLatin1String("nProt"))
                    r.protocolo = v;
                else if (n == QLatin1String("chCTe"))
                    r.chave = v;
                else if (n == QLatin1String("dhRecbto") || n == QLatin1String("dhRegEvento")) {
                    // The first 19 characters leave out the offset: "2024-05-10T14:30:00-03:00" is
                    // kept as 14:30:00, the clock time as written. A text that does not parse
                    // leaves the time unset.
                    const QDateTime dh = QDateTime::fromString(v.left(19), QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
                    if (dh.isValid())
                        r.momento = dh;
                }
            }
        } else if (x.isEndElement()) {
            if (nivel == dentro)
                dentro = 0;
            --nivel;
        }
    }
    // The loop also ends on a parse error, so a file still being written is turned down here even
    // when its values had already been read.
    if (x.hasError())
        return std::nullopt;
    static const QRegularExpression chave(QStringLiteral("^[0-9]{44}$"));
    static const QRegularExpression situacao(QStringLiteral("^[0-9]{3}$"));
    if (!chave.match(r.chave).hasMatch() || !situacao.match(r.situacao).hasMatch())
        return std::nullopt;
    const QStringList raizes = r.evento ? QStringList{QStringLiteral("retEventoCTe"), QStringLiteral("procEventoCTe")}
                               : proc   ? QStringList{QStringLiteral("cteProc")}
                               : nome.endsWith(kSitCTe, Qt::CaseInsensitive) ? QStringList{QStringLiteral("retConsSitCTe")}
                                                                             : QStringList{QStringLiteral("retCTe")};
    if (!raizes.contains(raiz))
        return std::nullopt;
    // Status 100 in a "-ret-cte.xml" does not count: the cteProc file is the one that joins the
    // document to its protocol, and that is what the backup keeps.
    r.documentoAutorizado = proc && r.situacao == QLatin1String("100");
    return r;
}

// Companies sharing a CNPJ share a folder, so each CNPJ is listed once, with its files in name
// order. The transaction only reads and ends with this function, before the caller starts on the
// files.
QStringList ArquivosRetornoCTe(platform::db::Database& banco)
{
    QStringList arquivos;
    platform::db::Transaction tr(&banco, platform::db::Transaction::EndAction::Rollback);
    const QString raiz = RetornaCaminhoRaizCTe(tr);
    if (raiz.isEmpty())
        return arquivos;
    static const QRegularExpression cnpjValido(QStringLiteral("^[0-9]{14}$"));
    QSet<QString> vistos;
    for (platform::db::Rows r = platform::db::open(tr, QStringLiteral("select no_cnpj_cpf from cad_pessoa where st_emitente_cte = 'S'"));
         !r.eof(); r.next()) {
        const QString cnpj = r[0].asString().trimmed();
        if (!cnpjValido.match(cnpj).hasMatch() || vistos.contains(cnpj))
            continue;
        vistos.insert(cnpj);
        const QString pasta = RetornaPastaCTe(3, raiz, cnpj);
        QStringList nomes = shared::arquivosSemLinks(pasta);
        nomes.sort();
        for (const QString& nome : nomes)
            if (nomeRetornoCTe(nome))
                arquivos << platform::joinPath(pasta, nome);
    }
    return arquivos;
}

// An unreadable file stays in place, and a lock conflict puts it back for a later sweep (Adiado).
// An applied answer and one without a matching CT-e both remain in "OK". Other database errors are
// rethrown once the file has been moved back.
ResultadoRetornoCTe ProcessaRetornoCTe(platform::db::Database& banco, const QString& arquivo)
{
    QByteArray dados;
    if (!shared::leArquivoSemLink(arquivo, 8 * 1024 * 1024, dados)) {
        // A file gone since the listing counts as taken by another monitor, so there is no
        // warning.
        if (!QFileInfo::exists(arquivo))
            return ResultadoRetornoCTe::JaTomado;
        avisaRetornoCTe(arquivo, "file cannot be read");
        return ResultadoRetornoCTe::Ilegivel;
    }
    const std::optional<RetornoCTe> retorno = LeRetornoCTe(dados, arquivo);
    if (!retorno) {
        avisaRetornoCTe(arquivo, "not a CT-e answer the monitor knows");
        return ResultadoRetornoCTe::Ilegivel;
    }
    // The claim: whoever moves the file into "OK" applies it.
    const QFileInfo info(arquivo);
    const QString pastaOk = platform::joinPath(info.absolutePath(), QStringLiteral("OK"));
    QDir().mkpath(pastaOk);
    QString destino = platform::joinPath(pastaOk, info.fileName());
    // An earlier answer of the same name is kept: "X-procCTe.xml" then arrives as
    // "X-procCTe-20240510143000123.xml".
    if (QFileInfo::exists(destino) || QFileInfo(destino).isSymLink())
        destino = platform::joinPath(pastaOk, info.completeBaseName() + QLatin1Char('-')
                                                  + shared::agoraEmpresa().toString(QStringLiteral("yyyyMMddHHmmsszzz"))
                                                  + QStringLiteral(".xml"));
    if (!shared::instalaSemSubstituir(arquivo, destino)) {
        if (!QFileInfo::exists(arquivo))
            return ResultadoRetornoCTe::JaTomado;
        avisaRetornoCTe(arquivo, "file cannot be moved into Retorno/OK");
        return ResultadoRetornoCTe::Ilegivel;
    }
    platform::db::Transaction tr(&banco, platform::db::Transaction::EndAction::Rollback);
    QString cnpj;
    QDate emissao;
    try {
        // The stored key carries the prefix "CTe", which the 44 digits of the answer lack; without
        // it neither the query nor the updates would find the row.
        const QString chave = QStringLiteral("CTe") + retorno->chave;
        const platform::db::Rows linha = platform::db::firstRow(
            tr,
            QStringLiteral("select first 1 emp.no_cnpj_cpf, cte.dt_emissao_cte from mov_cte_ret ret"
                           " inner join mov_cte cte on (cte.id_cte = ret.id_cte)"
                           " inner join cad_pessoa emp on (emp.id_pessoa = cte.id_empresa_cte)"
                           " where ret.cd_chave_acesso_cte = :ch order by ret.id_cte_ret"),
            {{"ch", chave}});
        if (!linha.eof()) {
            cnpj = linha[0].asString().trimmed();
            emissao = linha[1].asDate();
            // A missing time or protocol is bound as null, and coalesce then keeps the stored
            // value, while the status is always replaced. Events write to the "can" columns, so
            // the authorisation's own status and protocol survive a cancellation.
            const QVariant momento = retorno->momento ? QVariant(*retorno->momento) : QVariant();
            if (retorno->evento)
                platform::db::exec(tr,
                                   QStringLiteral("update mov_cte_ret set cd_st_can_cte = :s, no_protocolo_can_cte = coalesce(:p,"
                                                  " no_protocolo_can_cte), dh_processa_can_cte = coalesce(:m, dh_processa_can_cte)"
                                                  " where cd_chave_acesso_cte = :ch"),
                                   {{"s", retorno->situacao},
                                    {"p", retorno->protocolo.isEmpty() ? QVariant() : QVariant(retorno->protocolo)},
                                    {"m", momento},
                                    {"ch", chave}});
            else
                platform::db::exec(tr,
                                   QStringLiteral("update mov_cte_ret set cd_st_cte = :s, no_protocolo_cte = coalesce(:p, no_protocolo_cte),"
                                                  " dh_processa_cte = coalesce(:m, dh_processa_cte) where cd_chave_acesso_cte = :ch"),
                                   {{"s", retorno->situacao},
                                    {"p", retorno->protocolo.isEmpty() ? QVariant() : QVariant(retorno->protocolo)},
                                    {"m", momento},
                                    {"ch", chave}});
        }
        tr.commit();
    } catch (const platform::db::DatabaseError& e) {
        // The rollback comes before the file goes back: once it has its old name another monitor
        // may claim it, and should not run into the locks of this transaction.
        if (tr.active())
            tr.rollback();
        shared::instalaSemSubstituir(destino, arquivo);
        if (e.isLockConflict())
            return ResultadoRetornoCTe::Adiado;
        throw;
    }
    if (cnpj.isEmpty()) {
        avisaRetornoCTe(destino, "no CT-e with this key");
        return ResultadoRetornoCTe::SemRegistro;
    }
    // Runs after the commit, so a failed copy only warns and the answer still counts as applied,
    // with its file in "OK". The copy is made from the bytes read before the move, in the folder
    // of the emission month: 2024-05-10 gives "202405".
    if (retorno->documentoAutorizado) {
        const QString pasta = RetornaPastaBackupCTe(cnpj, emissao.toString(QStringLiteral("yyyyMM")));
        if (pasta.isEmpty() || !platform::writeFileNoFollow(platform::joinPath(pasta, QStringLiteral("CTe") + retorno->chave + kProcCTe), dados))
            avisaRetornoCTe(destino, "the authorised CT-e could not be kept in the backup folder");
    }
    return ResultadoRetornoCTe::Aplicado;
}

// Counts only the answers applied. An exception ends the sweep, and the files not yet reached wait
// in their folders for the next one.
int VarreRetornosCTe(platform::db::Database& banco)
{
    int aplicados = 0;
    for (const QString& arquivo : ArquivosRetornoCTe(banco))
        if (ProcessaRetornoCTe(banco, arquivo) == ResultadoRetornoCTe::Aplicado)
            ++aplicados;
    return aplicados;
}

}  // namespace exchange

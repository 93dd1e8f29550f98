/*
 * Turns the authority's answer files for NF-e requests into column updates on the register rows.
 * One pass lists the XML files in the companies' "Retorno" folders, reads each into zero or more
 * answers, moves the file into "OK" and then writes its answers in one transaction. The move comes
 * before the write because it is the claim between programs watching the same folder; a database
 * error moves the file back. Reading drops answers without a usable key or status, so the writing
 * step does not check them again. A timer held in one static pointer drives these passes and,
 * after them, those for NFS-e, MDF-e and CT-e.
 */
#include "exchange/UnMonitorRetornoNFe.h"
#include "exchange/UnConfiguracoesEstacao.h"
#include "shared/UnDatas.h"

#include "exchange/UnMonitorRetornoMDFe.h"
#include "exchange/UnMonitorRetornoCTe.h"
#include "exchange/UnMonitorRetornoNFSe.h"
#include "exchange/UnPastasNFe.h"

#include "platform/core/Paths.h"
#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnPastaServidor.h"
#include "shared/UnWeb.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QXmlStreamReader>

#include <memory>

namespace exchange {

namespace {

// The answer read as a small tree: element names without prefix, the text
// of leaf elements, attributes of interest (Id) and the children in order.
struct NoXml {
    QString nome;
    QString texto;
    QString id;
    std::vector<std::unique_ptr<NoXml>> filhos;

    // Looks at direct children and returns the first match, so a `cStat` nested deeper is not
    // mistaken for the one at this level. The pointer belongs to the tree and lives as long as its
    // root.
    const NoXml* filho(const QString& n) const
    {
        for (const auto& f : filhos)
            if (f->nome == n)
                return f.get();
        return nullptr;
    }
    // A missing element and an empty one both give an empty string; a following toInt() then gives
    // 0, which the readers reject as a status.
    QString valor(const QString& n) const
    {
        const NoXml* f = filho(n);
        return f ? f->texto.trimmed() : QString();
    }
    // Every element of that name below this one, at any depth.
    void todos(const QString& n, std::vector<const NoXml*>& saida) const
    {
        // Matches come out in document order, parents before their descendants. The element the
        // search starts from is not tested, so a caller whose root may itself match has to add it.
        for (const auto& f : filhos) {
            if (f->nome == n)
                saida.push_back(f.get());
            f->todos(n, saida);
        }
    }
};

std::unique_ptr<NoXml> leArvoreXml(const QByteArray& xml)
{
    QXmlStreamReader r(xml);
    std::unique_ptr<NoXml> raiz;
    // The open elements from the root down to the current one. The pointers do not own; the nodes
    // are on the heap, so they stay valid while the `filhos` vectors grow.
    std::vector<NoXml*> pilha;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            auto no = std::make_unique<NoXml>();
            no->nome = r.name().toString();
            no->id = r.attributes().value(QStringLiteral("Id")).toString();
            // Taken before `no` is moved into the tree, since the stack still needs the node
            // afterwards.
            NoXml* p = no.get();
            if (pilha.empty()) {
                if (raiz)
                    return nullptr;
                raiz = std::move(no);
            } else {
                pilha.back()->filhos.push_back(std::move(no));
            }
            pilha.push_back(p);
        } else if (r.isEndElement()) {
            pilha.pop_back();
        } else if (r.isCharacters() && !pilha.empty()) {
            // The reader may hand out one text in several pieces, so they are appended. An element
            // with children also collects the line breaks between them, which valor() trims away
            // on reading.
            pilha.back()->texto += r.text();
        }
    }
    // A truncated file, such as one still being written, ends in a reader error. The partial tree
    // is dropped, so no answer is taken from half a document.
    if (r.hasError())
        return nullptr;
    return raiz;
}

// The date-time of an answer as its clock read it ("2024-09-08T10:11:12-03:00").
QDateTime momentoRetorno(const QString& texto)
{
    // The first 19 characters end at the seconds, so the offset is cut off and not converted:
    // "2024-09-08T10:11:12-03:00" stays 10:11:12 whatever the workstation's time zone. Empty or
    // malformed text gives an invalid QDateTime, which momentoOuNulo() later stores as null.
    return QDateTime::fromString(texto.left(19), QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

bool soDigitos(const QString& texto, int tamanho)
{
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    return texto.size() == tamanho && digitos.match(texto).hasMatch();
}

// One file can answer for a whole lot, so each `infProt` becomes an answer of its own, all sharing
// the receipt number. An entry without a 44-digit key or with a status that is not a positive
// number is left out, and the others still count.
void leProtocolos(const NoXml& raiz, const QString& recibo, std::vector<RetornoNFe>& saida)
{
    std::vector<const NoXml*> infos;
    raiz.todos(QStringLiteral("infProt"), infos);
    for (const NoXml* inf : infos) {
        RetornoNFe r;
        r.tipo = TipoRetornoNFe::AutorizacaoNFe;
        r.chave = inf->valor(QStringLiteral("chNFe"));
        r.status = inf->valor(QStringLiteral("cStat")).toInt();
        r.motivo = inf->valor(QStringLiteral("xMotivo"));
        r.protocolo = inf->valor(QStringLiteral("nProt"));
        r.momento = momentoRetorno(inf->valor(QStringLiteral("dhRecbto")));
        r.recibo = recibo;
        if (soDigitos(r.chave, 44) && r.status > 0)
            saida.push_back(r);
    }
}

// The identifier of a voiding request from the range its answer repeats,
// or from the answer file's name (a rejection carries no range).
QString identificadorInutilizacao(const NoXml& inf, const QString& nomeArquivo)
{
    const QString ano = inf.valor(QStringLiteral("ano"));
    // The answer names its holder by either CNPJ or CPF; joining the two picks whichever is
    // present, as the missing one is empty.
    const QString cnpj = inf.valor(QStringLiteral("CNPJ")) + inf.valor(QStringLiteral("CPF"));
    const QString inicial = inf.valor(QStringLiteral("nNFIni"));
    // The parts add up to 41 characters when state, year and model have two each: 2 + 2 + 14 + 2 +
    // 3 + 9 + 9. Series 1 becomes "001" and number 25 becomes "000000025". The padding has to
    // agree with `cd_identificador`, which gravaRetorno() compares for equality.
    if (!ano.isEmpty() && !cnpj.isEmpty() && !inicial.isEmpty())
        return inf.valor(QStringLiteral("cUF")) + ano + cnpj.rightJustified(14, QLatin1Char('0'))
               + inf.valor(QStringLiteral("mod")) + inf.valor(QStringLiteral("serie")).rightJustified(3, QLatin1Char('0'))
               + inicial.rightJustified(9, QLatin1Char('0'))
               + inf.valor(QStringLiteral("nNFFin")).rightJustified(9, QLatin1Char('0'));
    // Takes the part of the name before the first hyphen, with or without "ID" in front. Anything
    // but exactly 41 digits gives an empty identifier, and LeRetornoNFe() then drops the answer.
    QString nome = QFileInfo(nomeArquivo).fileName().section(QLatin1Char('-'), 0, 0);
    if (nome.startsWith(QLatin1String("ID"), Qt::CaseInsensitive))
        nome = nome.mid(2);
    return soDigitos(nome, 41) ? nome : QString();
}

}  // namespace

// The root element's name picks the reader; the file name matters for voidings alone. Malformed
// XML, an unknown root and a known root without usable entries all give an empty vector, which the
// caller treats as one case.
std::vector<RetornoNFe> LeRetornoNFe(const QByteArray& xml, const QString& nomeArquivo)
{
    std::vector<RetornoNFe> saida;
    const std::unique_ptr<NoXml> raiz = leArvoreXml(xml);
    if (!raiz)
        return saida;
    const QString tipo = raiz->nome;
    if (tipo == QLatin1String("retConsSitNFe")) {
        RetornoNFe r;
        r.tipo = TipoRetornoNFe::SituacaoNFe;
        r.chave = raiz->valor(QStringLiteral("chNFe"));
        // Read from the root's own children: this is the status of the query's answer, not the
        // `cStat` inside the protocol it may carry.
        r.status = raiz->valor(QStringLiteral("cStat")).toInt();
        r.motivo = raiz->valor(QStringLiteral("xMotivo"));
        r.momento = momentoRetorno(raiz->valor(QStringLiteral("dhRecbto")));
        std::vector<const NoXml*> prot;
        raiz->todos(QStringLiteral("infProt"), prot);
        if (!prot.empty())
            r.protocolo = prot.front()->valor(QStringLiteral("nProt"));
        if (soDigitos(r.chave, 44) && r.status > 0)
            saida.push_back(r);
    } else if (tipo == QLatin1String("retConsReciNFe") || tipo == QLatin1String("retEnviNFe") || tipo == QLatin1String("nfeProc")
               || tipo == QLatin1String("protNFe")) {
        // `nRec` is looked for directly under the root. Where it is not there the receipt stays
        // empty, and the update keeps the number already stored.
        leProtocolos(*raiz, raiz->valor(QStringLiteral("nRec")), saida);
    } else if (tipo == QLatin1String("retEnvEvento") || tipo == QLatin1String("retEvento")
               || tipo == QLatin1String("procEventoNFe")) {
        std::vector<const NoXml*> eventos;
        raiz->todos(QStringLiteral("retEvento"), eventos);
        if (tipo == QLatin1String("retEvento"))
            eventos.push_back(raiz.get());
        for (const NoXml* ev : eventos) {
            // The data comes from the `infEvento` inside `retEvento`. In a processed event the
            // request has an `infEvento` too, under another parent, and that one must not be read
            // as the answer.
            const NoXml* inf = ev->filho(QStringLiteral("infEvento"));
            if (!inf)
                continue;
            RetornoNFe r;
            const QString tp = inf->valor(QStringLiteral("tpEvento"));
            if (tp == QLatin1String("110111"))
                r.tipo = TipoRetornoNFe::CancelamentoNFe;
            else if (tp == QLatin1String("110110"))
                r.tipo = TipoRetornoNFe::CartaCorrecao;
            else
                continue;
            r.chave = inf->valor(QStringLiteral("chNFe"));
            r.status = inf->valor(QStringLiteral("cStat")).toInt();
            r.motivo = inf->valor(QStringLiteral("xMotivo"));
            r.protocolo = inf->valor(QStringLiteral("nProt"));
            r.momento = momentoRetorno(inf->valor(QStringLiteral("dhRegEvento")));
            r.sequencia = inf->valor(QStringLiteral("nSeqEvento")).toInt();
            // A missing or unreadable sequence counts as the first. For a correction letter this
            // number selects the row to update.
            if (r.sequencia == 0)
                r.sequencia = 1;
            if (soDigitos(r.chave, 44) && r.status > 0)
                saida.push_back(r);
        }
    } else if (tipo == QLatin1String("retInutNFe") || tipo == QLatin1String("procInutNFe")) {
        std::vector<const NoXml*> infos;
        raiz->todos(QStringLiteral("infInut"), infos);
        // In a processed voiding the answer's infInut is the last one.
        if (!infos.empty()) {
            const NoXml* inf = infos.back();
            RetornoNFe r;
            r.tipo = TipoRetornoNFe::Inutilizacao;
            r.identificador = identificadorInutilizacao(*inf, nomeArquivo);
            r.status = inf->valor(QStringLiteral("cStat")).toInt();
            r.motivo = inf->valor(QStringLiteral("xMotivo"));
            r.protocolo = inf->valor(QStringLiteral("nProt"));
            r.momento = momentoRetorno(inf->valor(QStringLiteral("dhRecbto")));
            if (!r.identificador.isEmpty() && r.status > 0)
                saida.push_back(r);
        }
    }
    return saida;
}

namespace {

// Cuts the text to the given length, and turns empty text into a null so that the column holds
// null and not an empty string.
QVariant textoOuNulo(const QString& texto, int tamanho)
{
    return texto.isEmpty() ? QVariant() : QVariant(texto.left(tamanho));
}

QVariant momentoOuNulo(const QDateTime& momento) { return momento.isValid() ? QVariant(momento) : QVariant(); }

// Writes one answer inside the caller's transaction and returns the number of rows changed; 0
// means that no row matched. It does not commit, which lets the caller join several answers into
// one unit.
int gravaRetorno(platform::db::Transaction& tr, const RetornoNFe& r)
{
    using platform::db::exec;
    // The register stores the access key with "NFe" in front of its 44 digits, while the answers
    // carry the digits alone.
    const QString chave = QStringLiteral("NFe") + r.chave;
    switch (r.tipo) {
    case TipoRetornoNFe::AutorizacaoNFe:
        // A rejection carries its code only; an answer with a protocol
        // (authorised or denied) also its protocol and time.
        if (r.protocolo.isEmpty())
            return exec(tr, QStringLiteral("update mov_nfe set cd_st_nfe = :st where cd_chave_acesso_nfe = :chave"),
                        {{"st", r.status}, {"chave", chave}});
        // An answer without a receipt passes null, and coalesce keeps the stored number. The time
        // has no such guard: an unreadable one overwrites the column with null.
        return exec(tr,
                    QStringLiteral("update mov_nfe set cd_st_nfe = :st, no_protocolo_nfe = :prot, dh_processa_nfe = :dh,"
                                   " no_recibo_nfe = coalesce(:rec, no_recibo_nfe) where cd_chave_acesso_nfe = :chave"),
                    {{"st", r.status},
                     {"prot", r.protocolo.left(15)},
                     {"dh", momentoOuNulo(r.momento)},
                     {"rec", textoOuNulo(r.recibo, 15)},
                     {"chave", chave}});
    // The query result has columns of its own, so asking for the situation leaves the
    // authorisation's status and protocol alone. An empty protocol or time is written as null over
    // an earlier value.
    case TipoRetornoNFe::SituacaoNFe:
        return exec(tr,
                    QStringLiteral("update mov_nfe set cd_st_sit_nfe = :st, dh_situacao_nfe = :dh, no_prot_sit_nfe = :prot"
                                   " where cd_chave_acesso_nfe = :chave"),
                    {{"st", r.status}, {"dh", momentoOuNulo(r.momento)}, {"prot", textoOuNulo(r.protocolo, 15)}, {"chave", chave}});
    // A refused cancellation is recorded here as well: its status is stored, with a null protocol
    // if the answer has none.
    case TipoRetornoNFe::CancelamentoNFe:
        return exec(tr,
                    QStringLiteral("update mov_nfe set cd_st_cancel_nfe = :st, dh_cancel_nfe = :dh, no_prot_cancel_nfe = :prot"
                                   " where cd_chave_acesso_nfe = :chave"),
                    {{"st", r.status}, {"dh", momentoOuNulo(r.momento)}, {"prot", textoOuNulo(r.protocolo, 15)}, {"chave", chave}});
    case TipoRetornoNFe::CartaCorrecao:
        // The latest sending of that sequence of the NF-e's operation.
        return exec(tr,
                    QStringLiteral("update mov_nfe_correcao set cd_st_correcao = :st, dh_autorizacao = :dh, ds_motivo = :motivo,"
                                   " no_protocolo = :prot"
                                   " where id_nfe_correcao = (select max(c.id_nfe_correcao) from mov_nfe_correcao c"
                                   "   inner join mov_nfe n on n.id_nf_comercio = c.id_nf_comercio"
                                   "   where n.cd_chave_acesso_nfe = :chave and c.no_sequencial = :seq)"),
                    {{"st", QString::number(r.status).left(3)},
                     {"dh", momentoOuNulo(r.momento)},
                     {"motivo", textoOuNulo(r.motivo, 255)},
                     {"prot", textoOuNulo(r.protocolo, 15)},
                     {"chave", chave},
                     {"seq", r.sequencia}});
    // Voidings concern a number range and not a single NF-e, so the row is found by the identifier
    // and the access key is not used.
    case TipoRetornoNFe::Inutilizacao:
        return exec(tr,
                    QStringLiteral("update mov_nfe_inutil set cd_resposta = :st, ds_resposta = :motivo, dh_processamento = :dh,"
                                   " no_protocolo = :prot where cd_identificador = :id"),
                    {{"st", r.status},
                     {"motivo", textoOuNulo(r.motivo, 255)},
                     {"dh", momentoOuNulo(r.momento)},
                     {"prot", textoOuNulo(r.protocolo, 15)},
                     {"id", r.identificador}});
    }
    return 0;
}

// Each unreadable file is told once per run of the program.
void registraUmaVez(const QString& arquivo, const char* motivo)
{
    // The timer meets a file left in the folder again on each pass, and this set keeps it from
    // filling the log. The path alone is the key, so a later, different reason for the same path
    // is not logged.
    static QSet<QString> avisados;
    if (avisados.contains(arquivo))
        return;
    avisados.insert(arquivo);
    qWarning("NF-e answer monitor: %s: %s", motivo, qUtf8Printable(arquivo));
}

}  // namespace

// Writes a single answer in its own transaction, with no file involved. An exception leaves before
// the commit and goes to the caller; a result of 0 means that no row matched.
int AplicaRetornoNFe(platform::db::Database& banco, const RetornoNFe& retorno)
{
    platform::db::Transaction tr(&banco, platform::db::Transaction::EndAction::Rollback);
    const int linhas = gravaRetorno(tr, retorno);
    tr.commit();
    return linhas;
}

QStringList ArquivosRetornoNFe(platform::db::Database& banco)
{
    QStringList arquivos;
    platform::db::Transaction tr(&banco, platform::db::Transaction::EndAction::Rollback);
    QString raiz = PastaGravadaNFe(platform::db::scalarOr<QString>(
        tr, QStringLiteral("select NM_CAMINHO_RAIZ_NFE from tab_parametro where id_parametro = 1"), {}, QString()));
    // Without a configured root there is nothing to watch, and the empty list makes the pass do
    // nothing.
    if (raiz.trimmed().isEmpty())
        return arquivos;
    // The value becomes a folder name below the root. Allowing letters and digits alone keeps out
    // separators and dots that would lead to another folder; an empty or punctuated value skips
    // that company.
    static const QRegularExpression cnpjSimples(QStringLiteral("^[A-Za-z0-9]+$"));
    for (platform::db::Rows r = platform::db::open(tr, QStringLiteral("select no_cnpj_cpf from cad_pessoa"
                                                                      " where ct_empresa = 'S' and st_emitente_nfe = 'S'"));
         !r.eof(); r.next()) {
        const QString cnpj = r[0].asString().trimmed();
        if (!cnpjSimples.match(cnpj).hasMatch())
            continue;
        const QString pasta = platform::joinPath(platform::joinPath(raiz, cnpj), QStringLiteral("Retorno"));
        QStringList nomes = shared::arquivosSemLinks(pasta);
        // Gives a fixed order within a folder. When two files write the same columns of a row, the
        // one later by name is applied last and its values remain.
        nomes.sort();
        for (const QString& nome : nomes)
            if (nome.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
                arquivos << platform::joinPath(pasta, nome);
    }
    return arquivos;
}

// Reads and parses before claiming, so a file that cannot be understood stays where it is. From
// the move onwards the file sits in "OK", and it has to return if the database write fails.
ResultadoRetorno ProcessaRetornoNFe(platform::db::Database& banco, const QString& arquivo)
{
    QByteArray dados;
    if (!shared::leArquivoSemLink(arquivo, 8 * 1024 * 1024, dados)) {
        // A file that has vanished since the listing was taken by another program; that is normal
        // and is not logged.
        if (!QFileInfo::exists(arquivo))
            return ResultadoRetorno::JaTomado;
        registraUmaVez(arquivo, "file cannot be read");
        return ResultadoRetorno::Ilegivel;
    }
    const std::vector<RetornoNFe> retornos = LeRetornoNFe(dados, arquivo);
    if (retornos.empty()) {
        registraUmaVez(arquivo, "not an answer the monitor knows");
        return ResultadoRetorno::Ilegivel;
    }
    // The claim: whoever moves the file into "OK" applies it.
    const QFileInfo info(arquivo);
    const QString pastaOk = platform::joinPath(info.absolutePath(), QStringLiteral("OK"));
    if (!QDir(pastaOk).exists())
        QDir().mkpath(pastaOk);
    QString destino = platform::joinPath(pastaOk, info.fileName());
    // An answer of the same name may already be archived and must not be overwritten. A link is
    // tested separately because exists() follows it and reports false when its target is missing.
    // The new name adds the time to the millisecond, as in "name-20240908101112123.xml".
    if (QFileInfo::exists(destino) || QFileInfo(destino).isSymLink())
        destino = platform::joinPath(pastaOk, info.completeBaseName() + QLatin1Char('-')
                                                  + shared::agoraEmpresa().toString(QStringLiteral("yyyyMMddHHmmsszzz"))
                                                  + QStringLiteral(".xml"));
    // If the move fails and the source is gone, another program won the claim and will write the
    // answer. If the source is still there, the move itself failed and nothing is applied.
    if (!shared::instalaSemSubstituir(arquivo, destino)) {
        if (!QFileInfo::exists(arquivo))
            return ResultadoRetorno::JaTomado;
        registraUmaVez(arquivo, "file cannot be moved into Retorno/OK");
        return ResultadoRetorno::Ilegivel;
    }
    // The answers of one file are written together or not at all.
    platform::db::Transaction tr(&banco, platform::db::Transaction::EndAction::Rollback);
    try {
        // An answer without a matching row is logged but does not stop the others. The file then
        // stays in "OK" and counts as applied, so it is not tried again.
        for (const RetornoNFe& r : retornos)
            if (gravaRetorno(tr, r) == 0)
                registraUmaVez(destino, "no register row for this answer");
        tr.commit();
    } catch (const platform::db::DatabaseError& e) {
        // Not written: the file goes back so a later pass tries again. A row
        // another transaction holds only delays it.
        if (tr.active())
            tr.rollback();
        // Comes after the rollback, so that whoever picks the file up again does not run into rows
        // still held by this transaction.
        shared::instalaSemSubstituir(destino, arquivo);
        if (e.isLockConflict())
            return ResultadoRetorno::Adiado;
        // Other database errors end the whole pass, as VarreRetornosNFe() does not catch them; the
        // remaining files wait for the next tick.
        throw;
    }
    return ResultadoRetorno::Aplicado;
}

int VarreRetornosNFe(platform::db::Database& banco)
{
    int aplicados = 0;
    for (const QString& arquivo : ArquivosRetornoNFe(banco))
        if (ProcessaRetornoNFe(banco, arquivo) == ResultadoRetorno::Aplicado)
            ++aplicados;
    return aplicados;
}

namespace {

// Returns a reference to the static pointer so that starting and stopping can assign it. Null
// means that the monitor is off.
QTimer*& timerMonitor()
{
    static QTimer* timer = nullptr;
    return timer;
}

}  // namespace

// Stops a running monitor first, so repeated calls leave one timer at most. If the workstation has
// the monitor switched off, it therefore ends up stopped. The interval is read here once, and a
// changed setting takes effect at the next start.
void IniciaMonitorRetornosNFe()
{
    ParaMonitorRetornosNFe();
    if (MonitorDesligadoNaEstacao())
        return;
    bool ok = false;
    int segundos = shared::settingValue(QStringLiteral("MonitorNFe/IntervaloSegundos")).toInt(&ok);
    // A missing, non-numeric, zero or negative setting falls back to five seconds.
    if (!ok || segundos < 1)
        segundos = 5;
    // The timer has no parent; the static pointer owns it and ParaMonitorRetornosNFe() deletes it.
    // It is also the connection's context object, so deleting it removes the lambda that captured
    // it.
    QTimer* timer = new QTimer;
    timer->setInterval(segundos * 1000);
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        // The tick runs with its timer stopped, so a slow pass never overlaps
        // the next one.
        timer->stop();
        try {
            auto& banco = shared::mainConnection().IBDezeridi;
            // Without a connection the tick does nothing and tries again after the next interval.
            if (banco.connected()) {
                VarreRetornosNFe(banco);
                VarreRetornosNFSe(banco);
                VarreRetornosMDFe(banco);
                VarreRetornosCTe(banco);
            }
        } catch (const std::exception& e) {
            // Caught here so that the restart below is still reached. The scans after the one that
            // threw are skipped until the next tick.
            qWarning("NF-e answer monitor: %s", e.what());
        }
        // The interval counts from the end of a pass: with 5 seconds set and a pass of 3, passes
        // begin about 8 seconds apart.
        timer->start();
    });
    timer->start();
    timerMonitor() = timer;
}

// Can be called when nothing is running, since deleting a null pointer does nothing. Resetting the
// pointer is what makes a second call harmless and MonitorNFeLigado() return false. A tick still
// uses its timer after the scans, so this must not be called from inside one.
void ParaMonitorRetornosNFe()
{
    delete timerMonitor();
    timerMonitor() = nullptr;
}

// Tells that the timer exists, also during a tick while it is stopped; it says nothing about the
// database connection or the last pass.
bool MonitorNFeLigado() { return timerMonitor() != nullptr; }

}  // namespace exchange

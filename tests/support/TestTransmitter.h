#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// A transmitter for the tests: it watches the "Envio" folder of every
// company folder under a root and answers each NF-e request ("-nfe.xml")
// the way the authority's answer reaches the system: a lot answer with the
// NF-e's protocol in the company's "Retorno" ("NFe<key>-pro-rec.xml"). An
// authorised NF-e (100, a 15-digit protocol) is also kept as
// "NFe<key>-procNFe.xml" in
// "Enviado/Autorizados/<yyyymm>" and in the backup tree "Backup NFe/<CNPJ>/
// Autorizados/<yyyymm>" of the data folder; a rejected request goes to
// "Erro" with the code it was told for its key, and so does a request that
// breaks the reform's rules over its IBS/CBS values (conferencia::
// confereNFeRTC: code 999, the first broken rule in the reason).
//
// The answers it writes, and the hand-written ones below, validate against
// the authority's return schemas.

namespace testsupport {

class TestTransmitter {
public:
    TestTransmitter(QString raiz, QString pastaDados);

    // The key (44 digits) is answered with this code instead of 100.
    void rejeita(const QString& chave, int codigo, const QString& motivo = QStringLiteral("Rejeicao: teste"));
    // A denial code (110, 205, 301, 302, 303) also gets a protocol, and the
    // denied NF-e is kept as "NFe<key>-den.xml" in "Enviado/Denegados/<yyyymm>".
    // The situation query of the key ("<key>-ped-sit.xml") is answered with
    // this code (100 by default, a protocol with 100).
    void respondeSituacao(const QString& chave, int codigo) { situacoes_[chave] = codigo; }
    // The cancellation event of the key ("<key>-env-canc.xml") is answered
    // with this code (135 by default: a protocol; 573 a duplicate; any
    // other a refusal).
    void respondeCancelamento(const QString& chave, int codigo) { cancelamentos_[chave] = codigo; }
    // The clock of the answers (now by default).
    void setAgora(const QDateTime& agora) { agora_ = agora; }

    // NFS-e. A lot request "<key>-env-loterps.xml" is taken from "Envio"
    // and answered in the company's "Retorno" as "<key>-ret-loterps.xml",
    // one answer a pass, with the lot situations told for its key in turn
    // ({"100"} by default): "E92" and "E4" as the ABRASF refusal list
    // carries them (`MensagemRetorno` with that code); "100" authorised: a
    // DPS gets the national `NFSe` (access key "NFS" + 50 digits, number,
    // cStat 100, dhProc), the Castro layout its `retorno` (number, day and
    // hour, link, verification code), another municipal lot the ABRASF
    // `CompNfse` (protocol, reception, number, verification code, emission). A situation query
    // ("<key>-ped-sitloterps.xml", "-ped-sitnfserps.xml", "-ped-loterps.xml")
    // of a key it knows gets its last answer again under the query's name
    // ("<key>-sitloterps.xml" and so on); a cancellation
    // ("<key>-ped-cannfse.xml") "<key>-cannfse.xml": the registered national
    // event, or the ABRASF confirmation, with its time. Every answer is
    // written whole (the monitor never sees part of one).
    void respondeLoteNFSe(const QString& chaveEnvio, const QStringList& situacoes) { lotesNFSe_[chaveEnvio] = situacoes; }
    // The situations of every lot no key was told for.
    void respondeLotesNFSe(const QStringList& situacoes) { lotesNFSePadrao_ = situacoes; }
    // The number and verification code of the next authorised NFS-e.
    void setNumeroNFSe(int numero) { numeroNFSe_ = numero; }
    void setCodigoVerificacaoNFSe(const QString& codigo) { verificacaoNFSe_ = codigo; }

    // CT-e, alike (under their root): "CTe<key>-cte.xml" is answered as
    // "CTe<key>-procCTe.xml" (100) or, for a key told to `rejeita`,
    // "-ret-cte.xml" with that code; "-ped-eve.xml" as "-eve.xml" and
    // "-ped-sit.xml" as "-sit.xml".

    // MDF-e (under the root given for them). A request "MDFe<key>-mdfe.xml"
    // is answered in "Retorno" as "MDFe<key>-procMDFe.xml" (the MDF-e with
    // its protocol, 100) or, for a key told to `rejeita`, as
    // "MDFe<key>-pro-rec.xml" with that code; an event request
    // ("<name>-ped-eve.xml") as "<name>-eve.xml" (135 with a protocol, or
    // the code told to `respondeCancelamento` for a cancellation); a
    // situation query ("<name>-ped-sit.xml") as "<name>-sit.xml" with the
    // MDF-e's protocol.

    // Answers every request waiting; the number answered.
    int processa();

    // The protocol given to the last authorised NF-e.
    QString ultimoProtocolo() const { return ultimoProtocolo_; }

    // Hand-written answers, schema-valid.
    static QByteArray retornoSituacao(const QString& chave, int cStat, const QString& nProt, const QDateTime& momento);
    static QByteArray retornoEvento(const QString& tpEvento, const QString& chave, int nSeqEvento, int cStat,
                                    const QString& nProt, const QDateTime& momento);
    // A voiding answer; with a range (ano and CNPJ not empty) as an accepted
    // one carries it, without it as a rejection comes.
    static QByteArray retornoInutilizacao(int cStat, const QString& cUF, const QString& ano, const QString& cnpj,
                                          int serie, int inicial, int final_, const QString& nProt, const QDateTime& momento);

private:
    QString raiz_;
    QString pastaDados_;
    QDateTime agora_;
    QHash<QString, QPair<int, QString>> rejeicoes_;
    QHash<QString, int> situacoes_;
    QHash<QString, int> cancelamentos_;
    int processaConsultas(const QString& empresa, const QDateTime& agora);
    int processaNFSe(const QString& empresa, const QString& cnpj, const QDateTime& agora);
    int processaMDFe(const QString& empresa, const QDateTime& agora);
    QHash<QString, QString> protocolosMDFe_;
    int processaCTe(const QString& empresa, const QDateTime& agora);
    QHash<QString, QString> protocolosCTe_;
    QHash<QString, QStringList> lotesNFSe_;
    QStringList lotesNFSePadrao_{QStringLiteral("100")};
    // The lots taken and waiting for their next answer: key -> company folder.
    QHash<QString, QString> pendentesNFSe_;
    QHash<QString, QByteArray> ultimaRespostaNFSe_;
    QHash<QString, bool> nacionaisNFSe_;
    QSet<QString> castroNFSe_;
    int numeroNFSe_ = 1;
    QString verificacaoNFSe_ = QStringLiteral("ABC123");
    qint64 sequencia_ = 0;
    QString ultimoProtocolo_;
};

}  // namespace testsupport

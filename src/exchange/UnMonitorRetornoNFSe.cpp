#include "exchange/UnMonitorRetornoNFSe.h"
#include "shared/UnDatas.h"

#include "platform/core/Paths.h"
#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "shared/UnPastaServidor.h"
#include "shared/UnWeb.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QXmlStreamReader>

namespace exchange {

namespace {

// The transmitter names each answer after its request: the request's name
// with the answer's ending in place of the request's, ".err" in place of
// ".xml" when it could not get an answer. Longer endings first.
struct SufixoRetornoNFSe {
    const char* sufixo;
    TipoRetornoNFSe tipo;
    bool erro;
};
constexpr SufixoRetornoNFSe kSufixos[] = {
    {"-ret-loterps.xml", TipoRetornoNFSe::Lote, false},      {"-ret-loterps.err", TipoRetornoNFSe::Lote, true},
    {"-sitloterps.xml", TipoRetornoNFSe::Situacao, false},   {"-sitloterps.err", TipoRetornoNFSe::Situacao, true},
    {"-sitnfserps.xml", TipoRetornoNFSe::Situacao, false},   {"-sitnfserps.err", TipoRetornoNFSe::Situacao, true},
    {"-sitnfse.xml", TipoRetornoNFSe::Situacao, false},      {"-sitnfse.err", TipoRetornoNFSe::Situacao, true},
    {"-loterps.xml", TipoRetornoNFSe::Situacao, false},      {"-loterps.err", TipoRetornoNFSe::Situacao, true},
    {"-substnfse.xml", TipoRetornoNFSe::Lote, false},        {"-substnfse.err", TipoRetornoNFSe::Lote, true},
    {"-cannfse.xml", TipoRetornoNFSe::Cancelamento, false},  {"-cannfse.err", TipoRetornoNFSe::Cancelamento, true},
};

const SufixoRetornoNFSe* sufixoRetornoNFSe(const QString& nome)
{
    for (const SufixoRetornoNFSe& s : kSufixos)
        if (nome.endsWith(QLatin1String(s.sufixo), Qt::CaseInsensitive))
            return &s;
    return nullptr;
}

// The national NFS-e's situations that mean an NFS-e was generated.
bool situacaoNacionalGerada(const QString& c)
{
    static const QSet<QString> geradas{QStringLiteral("100"), QStringLiteral("101"), QStringLiteral("102"),
                                       QStringLiteral("103"), QStringLiteral("107")};
    return geradas.contains(c);
}

// A date-time of an answer as its clock read it ("2026-03-05T14:05:09-03:00"),
// or a day alone (midnight).
std::optional<QDateTime> momentoRetornoNFSe(const QString& texto)
{
    const QString t = texto.trimmed();
    QDateTime dh = QDateTime::fromString(t.left(19), QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (!dh.isValid()) {
        const QDate d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
        if (d.isValid())
            dh = QDateTime(d, QTime(0, 0));
    }
    return dh.isValid() ? std::optional<QDateTime>(dh) : std::nullopt;
}

// The message of the transmitter's own error file: its "Message|" line,
// else its text.
QString mensagemErroTransmissor(const QByteArray& dados)
{
    const QString texto = QString::fromUtf8(dados).trimmed();
    for (const QString& linha : texto.split(QLatin1Char('\n')))
        if (linha.trimmed().startsWith(QLatin1String("Message|"), Qt::CaseInsensitive))
            return linha.trimmed().mid(8).trimmed();
    return texto;
}

// The elements a SOAP answer wraps its body in: the envelope, its body and
// the operation's response element ("EnviarLoteRpsEnvioResponse", also
// kept alone as the file's root); the answer proper is the element within.
bool envoltorioSoap(const QString& nome, const QString& pai, int nivel)
{
    return (nivel == 1 && nome == QLatin1String("Envelope"))
           || (nivel == 2 && nome == QLatin1String("Body") && pai == QLatin1String("Envelope"))
           || ((nivel == 1 || (nivel == 3 && pai == QLatin1String("Body"))) && nome.endsWith(QLatin1String("Response")));
}

// The answers of Betha's DPS service (the national NFS-e through the city's
// provider): the DPS and the cancellation event received, and the status
// queries of either.
bool respostaBethaDps(const QString& raiz)
{
    return raiz.endsWith(QLatin1String("Resposta"))
           && (raiz.startsWith(QLatin1String("RecepcionarDps")) || raiz.startsWith(QLatin1String("RecepcionarEvento"))
               || raiz.startsWith(QLatin1String("ConsultarStatusDps")));
}

// A message of a refusal list: ABRASF's `MensagemRetorno`, the national
// `erro`, Equiplano's `erro` and Betha's DPS `listaMensagens/mensagem`.
bool mensagemRetornoNFSe(const QString& nome, const QString& pai)
{
    return nome == QLatin1String("MensagemRetorno") || nome.compare(QLatin1String("erro"), Qt::CaseInsensitive) == 0
           || (nome == QLatin1String("mensagem") && pai == QLatin1String("listaMensagens"));
}

bool cnpjPastaNFSe(const QString& cnpj)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9]{1,14}$"));
    return re.match(cnpj).hasMatch();
}

void avisaRetornoNFSe(const QString& arquivo, const char* motivo)
{
    static QSet<QString> avisados;
    if (avisados.contains(arquivo))
        return;
    avisados.insert(arquivo);
    qWarning("NFS-e answer monitor: %s: %s", motivo, qUtf8Printable(arquivo));
}

// The row of the request written with every column the answer carries, in
// the transaction given; the company's CNPJ and the request key (empty: no
// row).
struct LinhaRetornoNFSe {
    QString cnpj, chaveEnvio;
};

LinhaRetornoNFSe gravaRetornoNFSe(platform::db::Transaction& tr, const RetornoNFSe& r)
{
    using platform::db::exec;
    const auto busca = [&](const char* coluna) {
        return platform::db::firstRow(
            tr,
            QStringLiteral("select first 1 nfs.id_nfse, emp.no_cnpj_cpf, nfs.cd_chave_envio_dps from mov_nfse nfs inner join mov_nf_comercio mc on "
                           "(mc.id_nf_comercio = nfs.id_nf_comercio) inner join cad_pessoa emp on (emp.id_pessoa = "
                           "mc.id_empresa) where nfs.%1 = :ch order by nfs.id_nfse desc")
                .arg(QLatin1String(coluna)),
            {{"ch", r.chaveEnvio}});
    };
    platform::db::Rows linha = busca("cd_chave_envio_dps");
    // A municipal cancellation or lot query goes under the NFS-e's access
    // key: its answer is named by that key.
    if (linha.eof())
        linha = busca("cd_chave_acesso_nfse");
    if (linha.eof())
        return {};
    const int id = linha[0].asInteger();
    const QString cnpj = linha[1].asString().trimmed();
    const QString envio = linha[2].isNull() ? QString() : linha[2].asString().trimmed();
    // Only the columns the answer carries; the names are fixed here, the
    // values bound.
    QStringList colunas;
    platform::db::Params valores{{"id", id}};
    auto poe = [&](const char* coluna, const QVariant& valor) {
        const QString p = QStringLiteral("p%1").arg(colunas.size());
        colunas << QString::fromLatin1(coluna) + QStringLiteral(" = :") + p;
        valores.push_back({p, valor});
    };
    auto textoEm = [&](const char* coluna, const std::optional<QString>& t, int tamanho) {
        if (t)
            poe(coluna, t->isEmpty() ? QVariant() : QVariant(t->left(tamanho)));
    };
    auto momentoEm = [&](const char* coluna, const std::optional<QDateTime>& dh) {
        if (dh)
            poe(coluna, *dh);
    };
    auto inteiroEm = [&](const char* coluna, const std::optional<QString>& t) {
        bool ok = false;
        const int n = t ? t->toInt(&ok) : 0;
        if (ok)
            poe(coluna, n);
    };
    textoEm("no_protocolo_lote", r.protocolo, 50);
    momentoEm("dh_recebto_lote", r.recebimento);
    textoEm("cd_st_lote", r.situacaoLote, 5);
    textoEm("ds_mensagem_lote", r.mensagem, 350);
    textoEm("ds_correcao_lote", r.correcao, 350);
    textoEm("cd_chave_acesso_nfse", r.chaveAcesso, 53);
    textoEm("cd_verificacao_nfse", r.codigoVerificacao, 60);
    textoEm("ds_link_nfse", r.link, 350);
    momentoEm("dh_autorizacao_nfse", r.autorizacao);
    inteiroEm("cd_st_nfse", r.situacaoNFSe);
    inteiroEm("nr_nota_fiscal", r.numero);
    momentoEm("dh_autorizacao_cancel_nfse", r.cancelamento);
    if (!colunas.isEmpty())
        exec(tr, QStringLiteral("update mov_nfse set ") + colunas.join(QStringLiteral(", ")) + QStringLiteral(" where id_nfse = :id"),
             valores);
    return {cnpj.isEmpty() ? QStringLiteral("?") : cnpj, envio.isEmpty() ? r.chaveEnvio : envio};
}

// Keeps the authorised answer in the backup folder of its month; false
// when it could not be written (told once).
bool guardaNFSeAutorizada(const RetornoNFSe& r, const LinhaRetornoNFSe& linha, const QByteArray& dados)
{
    const QString& cnpj = linha.cnpj;
    // The folder of the provider's CNPJ, or of its CPF.
    if ((cnpj.length() != 14 && cnpj.length() != 11) || !cnpjPastaNFSe(cnpj))
        return false;
    QString base = shared::settingValue(QStringLiteral("NFSe/pastaBackup")).trimmed();
    if (base.isEmpty())
        base = RetornaPastaDadosServidor();
    if (base.trimmed().isEmpty())
        return false;
    const QString pasta = platform::joinPath(
        platform::joinPath(platform::joinPath(platform::joinPath(platform::nativePath(base), QStringLiteral("Backup NFSe")), cnpj),
                           QStringLiteral("Autorizados")),
        r.autorizacao->toString(QStringLiteral("yyyyMM")));
    QDir().mkpath(pasta);
    // Kept under the names the print reads.
    const QString nome = linha.chaveEnvio
                         + (r.tipo == TipoRetornoNFSe::Lote ? QStringLiteral("-ret-loterps.xml") : QStringLiteral("-sitnfse.xml"));
    QSaveFile f(platform::joinPath(pasta, nome));
    if (!f.open(QIODevice::WriteOnly) || f.write(dados) != dados.size() || !f.commit()) {
        avisaRetornoNFSe(platform::joinPath(pasta, nome), "authorised NFS-e cannot be kept in the backup folder");
        return false;
    }
    return true;
}

}  // namespace

bool RetornoNFSe::autoriza() const
{
    if (!codigoVerificacao || !autorizacao)
        return false;
    const QString c = codigoVerificacao->trimmed();
    return !c.isEmpty() && c != QLatin1String("000");
}

std::optional<RetornoNFSe> LeRetornoNFSe(const QByteArray& xml, const QString& nomeArquivo)
{
    const QString nome = QFileInfo(nomeArquivo).fileName();
    const SufixoRetornoNFSe* sufixo = sufixoRetornoNFSe(nome);
    if (!sufixo)
        return std::nullopt;
    RetornoNFSe r;
    r.tipo = sufixo->tipo;
    r.chaveEnvio = nome.left(nome.size() - int(qstrlen(sufixo->sufixo)));
    static const QRegularExpression chave(QStringLiteral("^[A-Za-z0-9]{1,53}$"));
    if (!chave.match(r.chaveEnvio).hasMatch())
        return std::nullopt;
    if (sufixo->erro) {
        const QString m = mensagemErroTransmissor(xml);
        if (m.isEmpty())
            return std::nullopt;
        r.mensagem = m;
        return r;
    }

    // Read by the elements' local names: every layout names its namespace
    // (or none) and its prefix in its own way.
    QXmlStreamReader x(xml);
    QStringList caminho;
    auto pai = [&](int nivel) { return caminho.size() > nivel ? caminho.at(caminho.size() - 1 - nivel) : QString(); };
    // The SOAP wrappers above the answer, when the answer came in its
    // envelope: depths are counted from the answer's own root.
    int envoltorio = 0;
    auto nivel = [&] { return int(caminho.size()) - envoltorio; };
    auto raiz = [&] { return caminho.value(envoltorio); };
    bool bethaDps = false, cancelamentoBethaDps = false, eventoBethaDps = false;
    QString statusBethaDps, chaveBethaDps, numeroBethaDps, linkBethaDps;
    bool reconhecido = false;
    bool temNFSe = false;
    bool nfseLida = false;  // an InfNfse read to its end
    QDate diaIpm;
    QTime horaIpm;
    QStringList mensagensIpm;
    QString situacaoNacional;
    QStringList mensagens, correcoes;
    QString primeiroCodigo;
    QString codigo, texto, correcao;  // of the message being read
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            const QString n = x.name().toString();
            caminho << n;
            const QString p = pai(1);
            if (nivel() == 1 && envoltorioSoap(n, p, int(caminho.size()))) {
                ++envoltorio;
                continue;
            }
            if (nivel() == 1) {
                bethaDps = respostaBethaDps(n);
                cancelamentoBethaDps = bethaDps && n.startsWith(QLatin1String("ConsultarStatusDps"))
                                       && n.contains(QLatin1String("Cancelamento"));
                // An event received (a cancellation) is no lot of its own.
                eventoBethaDps = bethaDps && n.contains(QLatin1String("Evento"));
            }
            if (n == QLatin1String("infNFSe") && p == QLatin1String("NFSe")) {
                reconhecido = temNFSe = true;
                const QString id = x.attributes().value(QStringLiteral("Id")).toString().trimmed();
                if (!id.isEmpty())
                    r.chaveAcesso = id;
            } else if (n == QLatin1String("infEvento") && p == QLatin1String("evento")) {
                reconhecido = true;
            } else if (mensagemRetornoNFSe(n, p)) {
                // Alerts are not refusals.
                if (!p.contains(QLatin1String("Alerta"), Qt::CaseInsensitive))
                    codigo.clear(), texto.clear(), correcao.clear();
            } else if (caminho.size() >= 2) {
                // The elements whose text the monitor keeps.
                const QString gp = pai(2);
                auto le = [&] { return x.readElementText(QXmlStreamReader::SkipChildElements).trimmed(); };
                QString valor;
                bool lido = false;
                if (p == QLatin1String("infNFSe") && gp == QLatin1String("NFSe")) {
                    if (n == QLatin1String("nNFSe"))
                        r.numero = le(), lido = true;
                    else if (n == QLatin1String("cStat"))
                        situacaoNacional = le(), lido = true;
                    else if (n == QLatin1String("dhProc"))
                        valor = le(), r.autorizacao = momentoRetornoNFSe(valor), r.recebimento = r.autorizacao, lido = true;
                } else if (p == QLatin1String("infEvento") && gp == QLatin1String("evento") && n == QLatin1String("dhProc")) {
                    r.cancelamento = momentoRetornoNFSe(le()), lido = true;
                } else if (p == QLatin1String("InfNfse") && !nfseLida) {
                    // The first NFS-e of a list is the request's.
                    if (n == QLatin1String("Numero"))
                        r.numero = le(), reconhecido = temNFSe = lido = true;
                    else if (n == QLatin1String("CodigoVerificacao"))
                        r.codigoVerificacao = le(), reconhecido = temNFSe = lido = true;
                    else if (n == QLatin1String("DataEmissao"))
                        r.autorizacao = momentoRetornoNFSe(le()), reconhecido = temNFSe = lido = true;
                } else if ((p == QLatin1String("Confirmacao") || p == QLatin1String("InfConfirmacaoCancelamento"))
                           && (n == QLatin1String("DataHora") || n == QLatin1String("DataHoraCancelamento"))) {
                    r.cancelamento = momentoRetornoNFSe(le()), reconhecido = lido = true;
                } else if (bethaDps && (nivel() == 2 || (nivel() == 3 && p == QLatin1String("emissao")))) {
                    // Betha's DPS answer: the reception's protocol and time,
                    // the processing status and, once generated, the
                    // NFS-e's key, number and link (in `emissao`, or beside
                    // the status).
                    lido = true;
                    if (n == QLatin1String("protocolo")) {
                        valor = le();
                        if (!valor.isEmpty())
                            r.protocolo = valor, reconhecido = true;
                    } else if (n == QLatin1String("dhRecebimento") || n == QLatin1String("dataHoraRecebimento")) {
                        r.recebimento = momentoRetornoNFSe(le()), reconhecido = true;
                    } else if (n == QLatin1String("status") || n == QLatin1String("statusProcessamento")) {
                        statusBethaDps = le(), reconhecido = true;
                    } else if (n == QLatin1String("mensagemErro")) {
                        valor = le();
                        if (!valor.isEmpty())
                            mensagens << valor;
                        reconhecido = true;
                    } else if (n == QLatin1String("chaveAcesso")) {
                        chaveBethaDps = le();
                    } else if (n == QLatin1String("numeroNotaFiscal")) {
                        numeroBethaDps = le();
                    } else if (n == QLatin1String("linkPdf")) {
                        linkBethaDps = le();
                    } else {
                        lido = false;
                    }
                } else if (nivel() == 2 && raiz() == QLatin1String("retorno")) {
                    // The answer of the Castro layout: one `retorno` with the
                    // NFS-e's fields beside its messages.
                    if (n == QLatin1String("numero_nfse"))
                        r.numero = le(), reconhecido = temNFSe = lido = true;
                    else if (n == QLatin1String("cod_verificador_autenticidade"))
                        r.codigoVerificacao = le(), reconhecido = temNFSe = lido = true;
                    else if (n == QLatin1String("link_nfse"))
                        r.link = le(), reconhecido = lido = true;
                    else if (n == QLatin1String("data_nfse"))
                        diaIpm = QDate::fromString(le(), QStringLiteral("dd/MM/yyyy")), reconhecido = lido = true;
                    else if (n == QLatin1String("hora_nfse"))
                        horaIpm = QTime::fromString(le(), QStringLiteral("HH:mm:ss")), lido = true;
                } else if (nivel() == 3 && raiz() == QLatin1String("retorno") && p == QLatin1String("mensagem")
                           && n == QLatin1String("codigo")) {
                    const QString m = le();
                    if (!m.isEmpty())
                        mensagensIpm << m;
                    reconhecido = lido = true;
                } else if ((p == QLatin1String("nfse") || p == QLatin1String("nfs")) && nivel() >= 3) {
                    // Equiplano's NFS-e within its answer.
                    if (n == QLatin1String("nrNfse") || n == QLatin1String("nrNfs"))
                        r.numero = le(), reconhecido = temNFSe = lido = true;
                    else if (n == QLatin1String("cdAutenticacao"))
                        r.codigoVerificacao = le(), reconhecido = temNFSe = lido = true;
                    else if (n == QLatin1String("dtEmissaoNfs"))
                        r.autorizacao = momentoRetornoNFSe(le()), reconhecido = lido = true;
                } else if (p == QLatin1String("cancelamento") && n == QLatin1String("dtCancelamento")) {
                    r.cancelamento = momentoRetornoNFSe(le()), reconhecido = lido = true;
                } else if (p == QLatin1String("protocolo") && nivel() == 3) {
                    // Equiplano's lot received.
                    if (n == QLatin1String("nrProtocolo"))
                        r.protocolo = le(), reconhecido = lido = true;
                    else if (n == QLatin1String("dtRecebimento"))
                        r.recebimento = momentoRetornoNFSe(le()), reconhecido = lido = true;
                } else if (nivel() == 2 && n == QLatin1String("Protocolo")) {
                    r.protocolo = le(), reconhecido = lido = true;
                } else if (nivel() == 2 && n == QLatin1String("DataRecebimento")) {
                    r.recebimento = momentoRetornoNFSe(le()), reconhecido = lido = true;
                } else if (mensagemRetornoNFSe(p, gp)) {
                    // ABRASF, national, Equiplano and Betha DPS names.
                    if (n.compare(QLatin1String("Codigo"), Qt::CaseInsensitive) == 0 || n == QLatin1String("cdMensagem"))
                        codigo = le(), lido = true;
                    else if (n.compare(QLatin1String("Mensagem"), Qt::CaseInsensitive) == 0
                             || n.compare(QLatin1String("Descricao"), Qt::CaseInsensitive) == 0 || n == QLatin1String("dsMensagem"))
                        texto = le(), lido = true;
                    else if (n.compare(QLatin1String("Correcao"), Qt::CaseInsensitive) == 0
                             || n.compare(QLatin1String("Complemento"), Qt::CaseInsensitive) == 0 || n == QLatin1String("dsCorrecao"))
                        correcao = le(), lido = true;
                }
                if (lido)
                    caminho.removeLast();
            }
        } else if (x.isEndElement()) {
            if (!caminho.isEmpty() && int(caminho.size()) == envoltorio)
                --envoltorio;
            const QString n = caminho.isEmpty() ? QString() : caminho.takeLast();
            if (n == QLatin1String("InfNfse"))
                nfseLida = true;
            // Betha's DPS service tells its notices with "L000" codes among
            // its messages: they refuse nothing.
            const bool avisoBethaDps = bethaDps && codigo.contains(QLatin1String("L000"));
            if (mensagemRetornoNFSe(n, pai(0)) && !pai(0).contains(QLatin1String("Alerta"), Qt::CaseInsensitive) && !avisoBethaDps
                && (!codigo.isEmpty() || !texto.isEmpty())) {
                reconhecido = true;
                if (primeiroCodigo.isEmpty())
                    primeiroCodigo = codigo;
                mensagens << (codigo.isEmpty() ? texto : texto.isEmpty() ? codigo : codigo + QStringLiteral(" - ") + texto);
                if (!correcao.isEmpty())
                    correcoes << correcao;
            }
        }
    }
    if (x.hasError() || !reconhecido)
        return std::nullopt;
    if (!mensagens.isEmpty()) {
        r.situacaoLote = primeiroCodigo;
        r.mensagem = mensagens.join(QStringLiteral("; "));
        r.correcao = correcoes.join(QStringLiteral("; "));
    }
    if (bethaDps) {
        const bool erro = statusBethaDps.contains(QLatin1String("erro"), Qt::CaseInsensitive);
        if (cancelamentoBethaDps) {
            // The cancellation's status carries no time of its own: the
            // monitor's reading of a successful one stands for it.
            if (!erro && mensagens.isEmpty() && statusBethaDps.contains(QLatin1String("sucesso"), Qt::CaseInsensitive))
                r.cancelamento = shared::agoraEmpresa();
        } else if (!chaveBethaDps.isEmpty() && !erro && mensagens.isEmpty()) {
            // The NFS-e generated: its national access key checks it, as
            // the national NFS-e's does, and its time is the monitor's
            // reading (the answer carries none).
            r.chaveAcesso = chaveBethaDps;
            r.codigoVerificacao = chaveBethaDps.startsWith(QLatin1String("NFS")) ? chaveBethaDps.mid(3) : chaveBethaDps;
            if (!numeroBethaDps.isEmpty())
                r.numero = numeroBethaDps;
            if (!linkBethaDps.isEmpty())
                r.link = linkBethaDps;
            r.autorizacao = shared::agoraEmpresa();
            r.situacaoNFSe = QStringLiteral("100");
            r.situacaoLote = QStringLiteral("100");
            r.mensagem = QString(), r.correcao = QString();
        } else if (erro && mensagens.isEmpty()) {
            // Refused without a detail: the status is what the user sees.
            r.mensagem = statusBethaDps;
        } else if (!erro && !eventoBethaDps && mensagens.isEmpty() && !statusBethaDps.isEmpty()) {
            // Received and still waiting (to be validated, not processed):
            // the lot waits, as a municipality's "not yet processed" says,
            // and the follow-up asks again by itself.
            r.situacaoLote = QStringLiteral("E92");
        }
        return r;
    }
    if (!mensagensIpm.isEmpty() || diaIpm.isValid()) {
        const bool sucesso = std::any_of(mensagensIpm.cbegin(), mensagensIpm.cend(),
                                         [](const QString& m) { return m.contains(QLatin1String("Sucesso"), Qt::CaseInsensitive); });
        if (diaIpm.isValid())
            r.autorizacao = QDateTime(diaIpm, horaIpm.isValid() ? horaIpm : QTime(0, 0));
        if (r.tipo == TipoRetornoNFSe::Cancelamento) {
            // The cancellation's answer carries no time of its own: the
            // monitor's reading of a successful one stands for it.
            if (sucesso)
                r.cancelamento = r.autorizacao ? *r.autorizacao : shared::agoraEmpresa();
            r.autorizacao.reset();
            r.numero.reset();
            r.codigoVerificacao.reset();
            r.link.reset();
        } else if (sucesso && temNFSe && r.codigoVerificacao && !r.codigoVerificacao->isEmpty()) {
            r.situacaoNFSe = QStringLiteral("100");
            r.situacaoLote = QStringLiteral("100");
        }
        if (!mensagensIpm.isEmpty())
            r.mensagem = mensagensIpm.join(QStringLiteral("; "));
        return r;
    }
    if (!situacaoNacional.isEmpty()) {
        // The national NFS-e carries no verification code: its access key
        // is what checks it, and stands as the code once it is generated.
        r.situacaoNFSe = situacaoNacional;
        if (!r.situacaoLote)
            r.situacaoLote = situacaoNacional;
        if (situacaoNacionalGerada(situacaoNacional) && r.chaveAcesso && r.chaveAcesso->startsWith(QLatin1String("NFS"))) {
            r.codigoVerificacao = r.chaveAcesso->mid(3);
            // An earlier refusal no longer stands.
            if (mensagens.isEmpty())
                r.mensagem = QString(), r.correcao = QString();
        }
    } else if (temNFSe && r.codigoVerificacao && !r.codigoVerificacao->isEmpty() && mensagens.isEmpty()) {
        // A municipal NFS-e came back: the lot and the NFS-e are done.
        r.situacaoNFSe = QStringLiteral("100");
        r.situacaoLote = QStringLiteral("100");
        r.mensagem = QString(), r.correcao = QString();
    }
    return r;
}

QStringList ArquivosRetornoNFSe(platform::db::Database& banco)
{
    QStringList arquivos;
    platform::db::Transaction tr(&banco, platform::db::Transaction::EndAction::Rollback);
    const QString raiz = platform::nativePath(platform::db::scalarOr<QString>(
        tr, QStringLiteral("select NM_CAMINHO_RAIZ_NFSE from tab_parametro where id_parametro = 1"), {}, QString()));
    if (raiz.trimmed().isEmpty())
        return arquivos;
    QSet<QString> vistos;
    for (platform::db::Rows r = platform::db::open(tr, QStringLiteral("select no_cnpj_cpf from cad_pessoa where ct_empresa = 'S'"
                                                                      " or st_emissor_nacional_nfse = 'S'"));
         !r.eof(); r.next()) {
        const QString cnpj = r[0].asString().trimmed();
        if (!cnpjPastaNFSe(cnpj) || vistos.contains(cnpj))
            continue;
        vistos.insert(cnpj);
        const QString pasta = platform::joinPath(platform::joinPath(raiz, cnpj), QStringLiteral("Retorno"));
        QStringList nomes = shared::arquivosSemLinks(pasta);
        nomes.sort();
        for (const QString& nome : nomes)
            if (sufixoRetornoNFSe(nome))
                arquivos << platform::joinPath(pasta, nome);
    }
    return arquivos;
}

ResultadoRetornoNFSe ProcessaRetornoNFSe(platform::db::Database& banco, const QString& arquivo)
{
    QByteArray dados;
    if (!shared::leArquivoSemLink(arquivo, 8 * 1024 * 1024, dados)) {
        if (!QFileInfo::exists(arquivo))
            return ResultadoRetornoNFSe::JaTomado;
        avisaRetornoNFSe(arquivo, "file cannot be read");
        return ResultadoRetornoNFSe::Ilegivel;
    }
    const std::optional<RetornoNFSe> retorno = LeRetornoNFSe(dados, arquivo);
    if (!retorno) {
        avisaRetornoNFSe(arquivo, "not an NFS-e answer the monitor knows");
        return ResultadoRetornoNFSe::Ilegivel;
    }
    // The claim: whoever moves the file into "OK" applies it.
    const QFileInfo info(arquivo);
    const QString pastaOk = platform::joinPath(info.absolutePath(), QStringLiteral("OK"));
    QDir().mkpath(pastaOk);
    QString destino = platform::joinPath(pastaOk, info.fileName());
    if (QFileInfo::exists(destino) || QFileInfo(destino).isSymLink())
        destino = platform::joinPath(pastaOk, info.completeBaseName() + QLatin1Char('-')
                                                  + shared::agoraEmpresa().toString(QStringLiteral("yyyyMMddHHmmsszzz"))
                                                  + QStringLiteral(".xml"));
    if (!shared::instalaSemSubstituir(arquivo, destino)) {
        if (!QFileInfo::exists(arquivo))
            return ResultadoRetornoNFSe::JaTomado;
        avisaRetornoNFSe(arquivo, "file cannot be moved into Retorno/OK");
        return ResultadoRetornoNFSe::Ilegivel;
    }
    platform::db::Transaction tr(&banco, platform::db::Transaction::EndAction::Rollback);
    LinhaRetornoNFSe linha;
    try {
        linha = gravaRetornoNFSe(tr, *retorno);
        tr.commit();
    } catch (const platform::db::DatabaseError& e) {
        if (tr.active())
            tr.rollback();
        shared::instalaSemSubstituir(destino, arquivo);
        if (e.isLockConflict())
            return ResultadoRetornoNFSe::Adiado;
        throw;
    }
    if (linha.cnpj.isEmpty()) {
        avisaRetornoNFSe(destino, "no NFS-e request with this key");
        return ResultadoRetornoNFSe::SemRegistro;
    }
    if (retorno->tipo != TipoRetornoNFSe::Cancelamento && retorno->autoriza())
        guardaNFSeAutorizada(*retorno, linha, dados);
    return ResultadoRetornoNFSe::Aplicado;
}

int VarreRetornosNFSe(platform::db::Database& banco)
{
    int aplicados = 0;
    for (const QString& arquivo : ArquivosRetornoNFSe(banco))
        if (ProcessaRetornoNFSe(banco, arquivo) == ResultadoRetornoNFSe::Aplicado)
            ++aplicados;
    return aplicados;
}

}  // namespace exchange

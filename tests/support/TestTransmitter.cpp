#include "support/TestTransmitter.h"
#include "support/ConferenciaRTC.h"
#include "shared/UnDatas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace testsupport {

namespace {

QString dataHoraXml(const QDateTime& momento) { return momento.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QStringLiteral("-03:00"); }

QString elemento(const char* nome, const QString& valor)
{
    return QStringLiteral("<%1>%2</%1>").arg(QString::fromLatin1(nome), valor);
}

void gravaArquivo(const QString& caminho, const QByteArray& conteudo)
{
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(conteudo);
}

QByteArray cabecalho() { return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"); }

}  // namespace

TestTransmitter::TestTransmitter(QString raiz, QString pastaDados) : raiz_(std::move(raiz)), pastaDados_(std::move(pastaDados)) {}

void TestTransmitter::rejeita(const QString& chave, int codigo, const QString& motivo) { rejeicoes_.insert(chave, {codigo, motivo}); }

int TestTransmitter::processa()
{
    static const QRegularExpression idNFe(QStringLiteral("Id=\"NFe([0-9]{44})\""));
    static const QRegularExpression tpAmbRe(QStringLiteral("<tpAmb>([12])</tpAmb>"));
    static const QRegularExpression dhEmiRe(QStringLiteral("<dhEmi>([0-9]{4})-([0-9]{2})"));
    int respondidas = 0;
    const QDateTime agora = agora_.isValid() ? agora_ : QDateTime::currentDateTime();
    for (const QString& cnpj : QDir(raiz_).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString empresa = raiz_ + QLatin1Char('/') + cnpj;
        const QDir envio(empresa + QStringLiteral("/Envio"));
        for (const QString& nome : envio.entryList({QStringLiteral("*-nfe.xml")}, QDir::Files, QDir::Name)) {
            QFile f(envio.filePath(nome));
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString pedido = QString::fromUtf8(f.readAll());
            f.close();
            const auto m = idNFe.match(pedido);
            if (!m.hasMatch())
                continue;
            const QString chave = m.captured(1);
            // The answers take the request's name: "NFe<key>".
            const QString base = nome.left(nome.size() - int(qstrlen("-nfe.xml")));
            const auto amb = tpAmbRe.match(pedido);
            const QString tpAmb = amb.hasMatch() ? amb.captured(1) : QStringLiteral("2");
            const auto emi = dhEmiRe.match(pedido);
            const QString mes = emi.hasMatch() ? emi.captured(1) + emi.captured(2) : agora.toString(QStringLiteral("yyyyMM"));

            // A request that breaks the reform's rules over its IBS/CBS
            // values is refused, as the authority refuses it (the rule named).
            const QStringList regras = rejeicoes_.contains(chave) ? QStringList() : conferencia::confereNFeRTC(pedido.toUtf8());
            const bool foraDasRegras = !regras.isEmpty();
            const int codigoDito = foraDasRegras ? 999 : rejeicoes_.value(chave).first;
            const bool denegada = codigoDito == 110 || codigoDito == 205 || (codigoDito >= 301 && codigoDito <= 303);
            const bool rejeitada = (rejeicoes_.contains(chave) || foraDasRegras) && !denegada;
            const int cStat = rejeicoes_.contains(chave) || foraDasRegras ? codigoDito : 100;
            const QString motivo = foraDasRegras              ? QStringLiteral("Rejeicao: ") + regras.first().left(200)
                                   : rejeicoes_.contains(chave) ? rejeicoes_.value(chave).second
                                                                : QStringLiteral("Autorizado o uso da NF-e");
            QString nProt;
            if (!rejeitada) {
                nProt = QStringLiteral("1%1%2").arg(chave.left(2)).arg(++sequencia_, 12, 10, QLatin1Char('0'));
                ultimoProtocolo_ = nProt;
            }
            const QString dh = dataHoraXml(agora);
            QString prot = QStringLiteral("<protNFe versao=\"4.00\"><infProt>") + elemento("tpAmb", tpAmb)
                           + elemento("verAplic", QStringLiteral("TESTE_1.0")) + elemento("chNFe", chave) + elemento("dhRecbto", dh);
            if (!nProt.isEmpty())
                prot += elemento("nProt", nProt);
            prot += elemento("cStat", QString::number(cStat)) + elemento("xMotivo", motivo) + QStringLiteral("</infProt></protNFe>");
            const QString lote = QStringLiteral("<retConsReciNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">")
                                 + elemento("tpAmb", tpAmb) + elemento("verAplic", QStringLiteral("TESTE_1.0"))
                                 + elemento("nRec", QStringLiteral("%1%2").arg(chave.left(2)).arg(sequencia_ + 1000, 13, 10, QLatin1Char('0')))
                                 + elemento("cStat", QStringLiteral("104")) + elemento("xMotivo", QStringLiteral("Lote processado"))
                                 + elemento("cUF", chave.left(2)) + elemento("dhRecbto", dh) + prot + QStringLiteral("</retConsReciNFe>");
            gravaArquivo(empresa + QStringLiteral("/Retorno/") + base + QStringLiteral("-pro-rec.xml"), cabecalho() + lote.toUtf8());

            if (rejeitada) {
                QDir().mkpath(empresa + QStringLiteral("/Erro"));
                QFile::remove(empresa + QStringLiteral("/Erro/") + nome);
                QFile::rename(envio.filePath(nome), empresa + QStringLiteral("/Erro/") + nome);
            } else {
                // The request as processed: the NF-e with its protocol.
                QString nfe = pedido;
                nfe.remove(QRegularExpression(QStringLiteral("^<\\?xml[^>]*\\?>\\s*")));
                const QByteArray proc = cabecalho()
                                        + (QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">")
                                           + nfe + prot + QStringLiteral("</nfeProc>"))
                                              .toUtf8();
                if (denegada) {
                    gravaArquivo(empresa + QStringLiteral("/Enviado/Denegados/") + mes + QLatin1Char('/') + base
                                     + QStringLiteral("-den.xml"),
                                 proc);
                    QFile::remove(envio.filePath(nome));
                    ++respondidas;
                    continue;
                }
                const QString arquivo = base + QStringLiteral("-procNFe.xml");
                gravaArquivo(empresa + QStringLiteral("/Enviado/Autorizados/") + mes + QLatin1Char('/') + arquivo, proc);
                gravaArquivo(pastaDados_ + QStringLiteral("/Backup NFe/") + cnpj + QStringLiteral("/Autorizados/") + mes
                                 + QLatin1Char('/') + arquivo,
                             proc);
                QFile::remove(envio.filePath(nome));
            }
            ++respondidas;
        }
        respondidas += processaConsultas(empresa, agora);
        respondidas += processaNFSe(empresa, cnpj, agora);
        respondidas += processaMDFe(empresa, agora);
        respondidas += processaCTe(empresa, agora);
    }
    return respondidas;
}

namespace {

void gravaInteiro(const QString& caminho, const QByteArray& conteudo)
{
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QSaveFile f(caminho);
    if (f.open(QIODevice::WriteOnly))
        f.write(conteudo);
    f.commit();
}

QString digitoMod11(const QString& corpo)
{
    int soma = 0, peso = 2;
    for (int i = corpo.size() - 1; i >= 0; --i) {
        soma += (corpo.at(i).unicode() - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int r = soma % 11;
    return QString::number(r < 2 ? 0 : 11 - r);
}

}  // namespace

// The NFS-e requests of a company folder. The answers take the shapes the
// authorities give them: the national NFS-e (its `NFSe` element, or the
// registered event for a cancellation) to a DPS; the ABRASF answers
// (`MensagemRetorno`, `CompNfse`, the cancellation's `Confirmacao`) to the
// municipal layouts.
int TestTransmitter::processaNFSe(const QString& empresa, const QString& cnpj, const QDateTime& agora)
{
    int respondidas = 0;
    const QDir envio(empresa + QStringLiteral("/Envio"));
    const QString retorno = empresa + QStringLiteral("/Retorno/");
    auto chaveDe = [](const QString& nome, const char* sufixo) { return nome.left(nome.size() - int(qstrlen(sufixo))); };
    const QString dh = dataHoraXml(agora);
    const QString nsNacional = QStringLiteral("http://www.sped.fazenda.gov.br/nfse");
    const QString nsAbrasf = QStringLiteral("http://www.abrasf.org.br/nfse.xsd");
    for (const QString& nome : envio.entryList({QStringLiteral("*-env-loterps.xml")}, QDir::Files, QDir::Name)) {
        const QString chave = chaveDe(nome, "-env-loterps.xml");
        QFile pedido(envio.filePath(nome));
        const QByteArray conteudo = pedido.open(QIODevice::ReadOnly) ? pedido.readAll() : QByteArray();
        pedido.close();
        const bool nacional = conteudo.contains("infDPS");
        QDir().mkpath(empresa + QStringLiteral("/Enviado"));
        QFile::remove(empresa + QStringLiteral("/Enviado/") + nome);
        QFile::rename(envio.filePath(nome), empresa + QStringLiteral("/Enviado/") + nome);
        if (!lotesNFSe_.contains(chave))
            lotesNFSe_.insert(chave, lotesNFSePadrao_);
        pendentesNFSe_.insert(chave, empresa);
        nacionaisNFSe_.insert(chave, nacional);
        if (conteudo.contains("<nfse>"))
            castroNFSe_.insert(chave);
    }
    for (const QString& chave : pendentesNFSe_.keys()) {
        if (pendentesNFSe_.value(chave) != empresa)
            continue;
        const bool nacional = nacionaisNFSe_.value(chave);
        QStringList& fila = lotesNFSe_[chave];
        const QString situacao = fila.isEmpty() ? QStringLiteral("100") : fila.takeFirst();
        QString x;
        if (situacao == QLatin1String("100") && nacional) {
            const int numero = numeroNFSe_++;
            const QString corpo = QStringLiteral("%1%2%3").arg(chave.mid(3, 9)).arg(cnpj.rightJustified(14, QLatin1Char('0')))
                                      .arg(numero, 13, 10, QLatin1Char('0'))
                                  + agora.toString(QStringLiteral("yyMM")) + chave.mid(43, 9);
            const QString acesso = QStringLiteral("NFS") + corpo + digitoMod11(corpo);
            x = QStringLiteral("<NFSe xmlns=\"%1\" versao=\"1.01\"><infNFSe Id=\"%2\">").arg(nsNacional, acesso)
                + elemento("xLocEmi", QStringLiteral("Cidade")) + elemento("xLocPrestacao", QStringLiteral("Cidade"))
                + elemento("nNFSe", QString::number(numero)) + elemento("xTribNac", QStringLiteral("Servico"))
                + elemento("verAplic", QStringLiteral("TESTE_1.0")) + elemento("ambGer", QStringLiteral("2"))
                + elemento("tpEmis", QStringLiteral("1")) + elemento("cStat", QStringLiteral("100")) + elemento("dhProc", dh)
                + elemento("nDFSe", QString::number(++sequencia_)) + QStringLiteral("</infNFSe></NFSe>");
            pendentesNFSe_.remove(chave);
        } else if (situacao == QLatin1String("100") && castroNFSe_.contains(chave)) {
            // The Castro layout's answer: one `retorno`, day and hour apart.
            const int numero = numeroNFSe_++;
            x = QStringLiteral("<retorno><mensagem><codigo>00001 - Sucesso</codigo></mensagem>")
                + elemento("numero_nfse", QString::number(numero)) + elemento("serie_nfse", QStringLiteral("1"))
                + elemento("data_nfse", agora.toString(QStringLiteral("dd/MM/yyyy")))
                + elemento("hora_nfse", agora.toString(QStringLiteral("HH:mm:ss"))) + elemento("situacao_codigo_nfse", QStringLiteral("1"))
                + elemento("situacao_descricao_nfse", QStringLiteral("Emitida"))
                + elemento("link_nfse", QStringLiteral("https://nfse.example/consulta/%1").arg(numero))
                + elemento("cod_verificador_autenticidade", verificacaoNFSe_) + QStringLiteral("</retorno>");
            pendentesNFSe_.remove(chave);
        } else if (situacao == QLatin1String("100")) {
            const int numero = numeroNFSe_++;
            x = QStringLiteral("<EnviarLoteRpsSincronoResposta xmlns=\"%1\">").arg(nsAbrasf) + elemento("NumeroLote", QStringLiteral("1"))
                + elemento("DataRecebimento", dh) + elemento("Protocolo", QStringLiteral("%1").arg(++sequencia_, 15, 10, QLatin1Char('0')))
                + QStringLiteral("<ListaNfse><CompNfse><Nfse versao=\"2.02\"><InfNfse Id=\"N%1\">").arg(numero)
                + elemento("Numero", QString::number(numero)) + elemento("CodigoVerificacao", verificacaoNFSe_)
                + elemento("DataEmissao", dh) + QStringLiteral("</InfNfse></Nfse></CompNfse></ListaNfse></EnviarLoteRpsSincronoResposta>");
            pendentesNFSe_.remove(chave);
        } else {
            x = QStringLiteral("<ConsultarNfseRpsResposta xmlns=\"%1\"><ListaMensagemRetorno><MensagemRetorno>").arg(nsAbrasf)
                + elemento("Codigo", situacao)
                + elemento("Mensagem", situacao == QLatin1String("E4") ? QStringLiteral("Esse RPS nao existe na base de dados")
                                                                      : QStringLiteral("Esse RPS ainda nao foi processado"))
                + QStringLiteral("</MensagemRetorno></ListaMensagemRetorno></ConsultarNfseRpsResposta>");
        }
        const QByteArray resposta = cabecalho() + x.toUtf8();
        ultimaRespostaNFSe_.insert(chave, resposta);
        gravaInteiro(retorno + chave + QStringLiteral("-ret-loterps.xml"), resposta);
        ++respondidas;
    }
    // Each query is answered under its request's name with the answer's
    // ending: "-ped-sitloterps.xml" as "-sitloterps.xml" and so on.
    for (const QString& nome : envio.entryList({QStringLiteral("*-ped-sitloterps.xml"), QStringLiteral("*-ped-sitnfserps.xml"),
                                                QStringLiteral("*-ped-loterps.xml"), QStringLiteral("*-ped-cannfse.xml")},
                                               QDir::Files, QDir::Name)) {
        const QString chave = nome.left(nome.indexOf(QStringLiteral("-ped-")));
        const QString resposta = retorno + chave + QLatin1Char('-') + nome.mid(chave.size() + 5);
        if (nome.endsWith(QLatin1String("-ped-cannfse.xml"))) {
            QFile pedido(envio.filePath(nome));
            const QByteArray conteudo = pedido.open(QIODevice::ReadOnly) ? pedido.readAll() : QByteArray();
            pedido.close();
            const bool nacional = conteudo.contains("pedRegEvento");
            const QString x =
                conteudo.contains("<nfse>") ? QStringLiteral("<retorno><mensagem><codigo>00001 - Sucesso</codigo></mensagem></retorno>")
                : nacional ? QStringLiteral("<evento xmlns=\"%1\" versao=\"1.01\"><infEvento Id=\"EVT%2\">").arg(nsNacional, chave)
                               + elemento("verAplic", QStringLiteral("TESTE_1.0")) + elemento("ambGer", QStringLiteral("1"))
                               + elemento("nSeqEvento", QStringLiteral("1")) + elemento("dhProc", dh)
                               + elemento("nDFSe", QString::number(++sequencia_)) + QStringLiteral("</infEvento></evento>")
                         : QStringLiteral("<CancelarNfseResposta xmlns=\"%1\"><RetCancelamento><NfseCancelamento><Confirmacao>"
                                          "<Pedido><InfPedidoCancelamento Id=\"C1\"><IdentificacaoNfse><Numero>1</Numero>"
                                          "</IdentificacaoNfse></InfPedidoCancelamento></Pedido>")
                                   .arg(nsAbrasf)
                               + elemento("DataHora", dh)
                               + QStringLiteral("</Confirmacao></NfseCancelamento></RetCancelamento></CancelarNfseResposta>");
            gravaInteiro(resposta, cabecalho() + x.toUtf8());
        } else if (ultimaRespostaNFSe_.contains(chave)) {
            gravaInteiro(resposta, ultimaRespostaNFSe_.value(chave));
        }
        QFile::remove(envio.filePath(nome));
        ++respondidas;
    }
    return respondidas;
}

// The situation queries and the cancellation events of a company.
int TestTransmitter::processaConsultas(const QString& empresa, const QDateTime& agora)
{
    static const QRegularExpression chNFe(QStringLiteral("<chNFe>([0-9]{44})</chNFe>"));
    int respondidas = 0;
    const QDir envio(empresa + QStringLiteral("/Envio"));
    for (const QString& nome : envio.entryList({QStringLiteral("*-ped-sit.xml"), QStringLiteral("*-env-canc.xml")},
                                               QDir::Files, QDir::Name)) {
        QFile f(envio.filePath(nome));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const auto m = chNFe.match(QString::fromUtf8(f.readAll()));
        f.close();
        if (!m.hasMatch())
            continue;
        const QString chave = m.captured(1);
        if (nome.endsWith(QLatin1String("-ped-sit.xml"))) {
            const int cStat = situacoes_.value(chave, 100);
            const QString nProt = cStat == 100 ? QStringLiteral("1%1%2").arg(chave.left(2)).arg(++sequencia_, 12, 10, QLatin1Char('0'))
                                               : QString();
            gravaArquivo(empresa + QStringLiteral("/Retorno/") + chave + QStringLiteral("-sit.xml"),
                         retornoSituacao(chave, cStat, nProt, agora));
        } else {
            const int cStat = cancelamentos_.value(chave, 135);
            const QString nProt = cStat == 135 ? QStringLiteral("1%1%2").arg(chave.left(2)).arg(++sequencia_, 12, 10, QLatin1Char('0'))
                                               : QString();
            gravaArquivo(empresa + QStringLiteral("/Retorno/") + chave + QStringLiteral("-eve.xml"),
                         retornoEvento(QStringLiteral("110111"), chave, 1, cStat, nProt, agora));
        }
        QFile::remove(envio.filePath(nome));
        ++respondidas;
    }
    return respondidas;
}

int TestTransmitter::processaMDFe(const QString& empresa, const QDateTime& agora)
{
    static const QRegularExpression idMDFe(QStringLiteral("Id=\"MDFe([0-9]{44})\""));
    static const QRegularExpression chMDFe(QStringLiteral("<chMDFe>([0-9]{44})</chMDFe>"));
    static const QRegularExpression tpEventoRe(QStringLiteral("<tpEvento>([0-9]{6})</tpEvento>"));
    static const QRegularExpression seqRe(QStringLiteral("<nSeqEvento>([0-9]+)</nSeqEvento>"));
    const QString ns = QStringLiteral("http://www.portalfiscal.inf.br/mdfe");
    const QDir envio(empresa + QStringLiteral("/Envio"));
    const QString dh = dataHoraXml(agora);
    auto le = [&envio](const QString& nome) {
        QFile f(envio.filePath(nome));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    auto protocolo = [&](const QString& chave, int cStat, const QString& nProt) {
        QString p = QStringLiteral("<protMDFe versao=\"3.00\"><infProt>") + elemento("tpAmb", QStringLiteral("2"))
                    + elemento("verAplic", QStringLiteral("TESTE_1.0")) + elemento("chMDFe", chave) + elemento("dhRecbto", dh);
        if (!nProt.isEmpty())
            p += elemento("nProt", nProt);
        return p + elemento("cStat", QString::number(cStat))
               + elemento("xMotivo", cStat == 100 ? QStringLiteral("Autorizado o uso do MDF-e") : rejeicoes_.value(chave).second)
               + QStringLiteral("</infProt></protMDFe>");
    };
    int respondidas = 0;
    for (const QString& nome : envio.entryList({QStringLiteral("*-mdfe.xml")}, QDir::Files, QDir::Name)) {
        const QString pedido = le(nome);
        const auto m = idMDFe.match(pedido);
        if (!m.hasMatch())
            continue;
        const QString chave = m.captured(1);
        const QString base = nome.left(nome.size() - int(qstrlen("-mdfe.xml")));
        if (rejeicoes_.contains(chave)) {
            const QString x = QStringLiteral("<retConsReciMDFe xmlns=\"%1\" versao=\"3.00\">").arg(ns) + elemento("tpAmb", QStringLiteral("2"))
                              + elemento("verAplic", QStringLiteral("TESTE_1.0"))
                              + elemento("nRec", QStringLiteral("%1%2").arg(chave.left(2)).arg(++sequencia_, 13, 10, QLatin1Char('0')))
                              + elemento("cStat", QStringLiteral("104")) + elemento("xMotivo", QStringLiteral("Lote processado"))
                              + elemento("cUF", chave.left(2)) + protocolo(chave, rejeicoes_.value(chave).first, QString())
                              + QStringLiteral("</retConsReciMDFe>");
            gravaArquivo(empresa + QStringLiteral("/Retorno/") + base + QStringLiteral("-pro-rec.xml"), cabecalho() + x.toUtf8());
        } else {
            const QString nProt = QStringLiteral("9%1%2").arg(chave.left(2)).arg(++sequencia_, 12, 10, QLatin1Char('0'));
            protocolosMDFe_[chave] = nProt;
            QString mdfe = pedido;
            mdfe.remove(QRegularExpression(QStringLiteral("^<\\?xml[^>]*\\?>\\s*")));
            const QString proc = QStringLiteral("<mdfeProc xmlns=\"%1\" versao=\"3.00\">").arg(ns) + mdfe + protocolo(chave, 100, nProt)
                                 + QStringLiteral("</mdfeProc>");
            gravaArquivo(empresa + QStringLiteral("/Retorno/") + base + QStringLiteral("-procMDFe.xml"), cabecalho() + proc.toUtf8());
        }
        QFile::remove(envio.filePath(nome));
        ++respondidas;
    }
    for (const QString& nome : envio.entryList({QStringLiteral("*-ped-eve.xml")}, QDir::Files, QDir::Name)) {
        const QString pedido = le(nome);
        const auto ch = chMDFe.match(pedido);
        const auto tp = tpEventoRe.match(pedido);
        if (!ch.hasMatch() || !tp.hasMatch())
            continue;
        const QString chave = ch.captured(1);
        const QString tpEvento = tp.captured(1);
        const auto seq = seqRe.match(pedido);
        const int cStat = tpEvento == QLatin1String("110111") && cancelamentos_.contains(chave) ? cancelamentos_.value(chave) : 135;
        QString inf = elemento("tpAmb", QStringLiteral("2")) + elemento("verAplic", QStringLiteral("TESTE_1.0"))
                      + elemento("cOrgao", chave.left(2)) + elemento("cStat", QString::number(cStat))
                      + elemento("xMotivo", cStat == 135 ? QStringLiteral("Evento registrado e vinculado ao MDF-e") : QStringLiteral("Rejeicao: teste"));
        if (cStat == 135)
            inf += elemento("chMDFe", chave) + elemento("tpEvento", tpEvento) + elemento("xEvento", QStringLiteral("Evento"))
                   + elemento("nSeqEvento", seq.hasMatch() ? seq.captured(1) : QStringLiteral("1")) + elemento("dhRegEvento", dh)
                   + elemento("nProt", QStringLiteral("9%1%2").arg(chave.left(2)).arg(++sequencia_, 12, 10, QLatin1Char('0')));
        const QString x = QStringLiteral("<retEventoMDFe xmlns=\"%1\" versao=\"3.00\"><infEvento>").arg(ns) + inf
                          + QStringLiteral("</infEvento></retEventoMDFe>");
        const QString base = nome.left(nome.size() - int(qstrlen("-ped-eve.xml")));
        gravaArquivo(empresa + QStringLiteral("/Retorno/") + base + QStringLiteral("-eve.xml"), cabecalho() + x.toUtf8());
        QFile::remove(envio.filePath(nome));
        ++respondidas;
    }
    for (const QString& nome : envio.entryList({QStringLiteral("*-ped-sit.xml")}, QDir::Files, QDir::Name)) {
        const auto ch = chMDFe.match(le(nome));
        if (!ch.hasMatch())
            continue;
        const QString chave = ch.captured(1);
        const int cStat = situacoes_.value(chave, 100);
        QString x = QStringLiteral("<retConsSitMDFe xmlns=\"%1\" versao=\"3.00\">").arg(ns) + elemento("tpAmb", QStringLiteral("2"))
                    + elemento("verAplic", QStringLiteral("TESTE_1.0")) + elemento("cStat", QString::number(cStat))
                    + elemento("xMotivo", QStringLiteral("Situacao do MDF-e")) + elemento("cUF", chave.left(2));
        if (protocolosMDFe_.contains(chave))
            x += protocolo(chave, cStat, protocolosMDFe_.value(chave));
        x += QStringLiteral("</retConsSitMDFe>");
        const QString base = nome.left(nome.size() - int(qstrlen("-ped-sit.xml")));
        gravaArquivo(empresa + QStringLiteral("/Retorno/") + base + QStringLiteral("-sit.xml"), cabecalho() + x.toUtf8());
        QFile::remove(envio.filePath(nome));
        ++respondidas;
    }
    return respondidas;
}

int TestTransmitter::processaCTe(const QString& empresa, const QDateTime& agora)
{
    static const QRegularExpression idCTe(QStringLiteral("Id=\"CTe([0-9]{44})\""));
    static const QRegularExpression chCTe(QStringLiteral("<chCTe>([0-9]{44})</chCTe>"));
    static const QRegularExpression tpEventoRe(QStringLiteral("<tpEvento>([0-9]{6})</tpEvento>"));
    static const QRegularExpression seqRe(QStringLiteral("<nSeqEvento>([0-9]+)</nSeqEvento>"));
    const QString ns = QStringLiteral("http://www.portalfiscal.inf.br/cte");
    const QDir envio(empresa + QStringLiteral("/Envio"));
    const QString dh = dataHoraXml(agora);
    auto le = [&envio](const QString& nome) {
        QFile f(envio.filePath(nome));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    auto protocolo = [&](const QString& chave, int cStat, const QString& nProt) {
        QString p = QStringLiteral("<protCTe versao=\"4.00\"><infProt>") + elemento("tpAmb", QStringLiteral("2"))
                    + elemento("verAplic", QStringLiteral("TESTE_1.0")) + elemento("chCTe", chave) + elemento("dhRecbto", dh);
        if (!nProt.isEmpty())
            p += elemento("nProt", nProt);
        return p + elemento("cStat", QString::number(cStat))
               + elemento("xMotivo", cStat == 100 ? QStringLiteral("Autorizado o uso do CT-e") : rejeicoes_.value(chave).second)
               + QStringLiteral("</infProt></protCTe>");
    };
    int respondidas = 0;
    for (const QString& nome : envio.entryList({QStringLiteral("*-cte.xml")}, QDir::Files, QDir::Name)) {
        const QString pedido = le(nome);
        const auto m = idCTe.match(pedido);
        if (!m.hasMatch())
            continue;
        const QString chave = m.captured(1);
        const QString base = nome.left(nome.size() - int(qstrlen("-cte.xml")));
        if (rejeicoes_.contains(chave)) {
            const QString x = QStringLiteral("<retCTe xmlns=\"%1\" versao=\"4.00\">").arg(ns) + elemento("tpAmb", QStringLiteral("2"))
                              + elemento("cUF", chave.left(2)) + elemento("verAplic", QStringLiteral("TESTE_1.0"))
                              + elemento("cStat", QString::number(rejeicoes_.value(chave).first))
                              + elemento("xMotivo", rejeicoes_.value(chave).second) + QStringLiteral("</retCTe>");
            gravaArquivo(empresa + QStringLiteral("/Retorno/") + base + QStringLiteral("-ret-cte.xml"), cabecalho() + x.toUtf8());
        } else {
            const QString nProt = QStringLiteral("1%1%2").arg(chave.left(2)).arg(++sequencia_, 12, 10, QLatin1Char('0'));
            protocolosCTe_[chave] = nProt;
            QString cte = pedido;
            cte.remove(QRegularExpression(QStringLiteral("^<\\?xml[^>]*\\?>\\s*")));
            const QString proc = QStringLiteral("<cteProc xmlns=\"%1\" versao=\"4.00\">").arg(ns) + cte + protocolo(chave, 100, nProt)
                                 + QStringLiteral("</cteProc>");
            gravaArquivo(empresa + QStringLiteral("/Retorno/") + base + QStringLiteral("-procCTe.xml"), cabecalho() + proc.toUtf8());
        }
        QFile::remove(envio.filePath(nome));
        ++respondidas;
    }
    for (const QString& nome : envio.entryList({QStringLiteral("*-ped-eve.xml")}, QDir::Files, QDir::Name)) {
        const QString pedido = le(nome);
        const auto ch = chCTe.match(pedido);
        const auto tp = tpEventoRe.match(pedido);
        if (!ch.hasMatch() || !tp.hasMatch())
            continue;
        const QString chave = ch.captured(1);
        const QString tpEvento = tp.captured(1);
        const auto seq = seqRe.match(pedido);
        const int cStat = tpEvento == QLatin1String("110111") && cancelamentos_.contains(chave) ? cancelamentos_.value(chave) : 135;
        QString inf = elemento("tpAmb", QStringLiteral("2")) + elemento("verAplic", QStringLiteral("TESTE_1.0"))
                      + elemento("cOrgao", chave.left(2)) + elemento("cStat", QString::number(cStat))
                      + elemento("xMotivo", cStat == 135 ? QStringLiteral("Evento registrado e vinculado ao CT-e") : QStringLiteral("Rejeicao: teste"));
        if (cStat == 135)
            inf += elemento("chCTe", chave) + elemento("tpEvento", tpEvento) + elemento("xEvento", QStringLiteral("Cancelamento"))
                   + elemento("nSeqEvento", seq.hasMatch() ? seq.captured(1) : QStringLiteral("1")) + elemento("dhRegEvento", dh)
                   + elemento("nProt", QStringLiteral("1%1%2").arg(chave.left(2)).arg(++sequencia_, 12, 10, QLatin1Char('0')));
        const QString x = QStringLiteral("<retEventoCTe xmlns=\"%1\" versao=\"4.00\"><infEvento>").arg(ns) + inf
                          + QStringLiteral("</infEvento></retEventoCTe>");
        const QString base = nome.left(nome.size() - int(qstrlen("-ped-eve.xml")));
        gravaArquivo(empresa + QStringLiteral("/Retorno/") + base + QStringLiteral("-eve.xml"), cabecalho() + x.toUtf8());
        QFile::remove(envio.filePath(nome));
        ++respondidas;
    }
    for (const QString& nome : envio.entryList({QStringLiteral("*-ped-sit.xml")}, QDir::Files, QDir::Name)) {
        const auto ch = chCTe.match(le(nome));
        if (!ch.hasMatch())
            continue;
        const QString chave = ch.captured(1);
        const int cStat = situacoes_.value(chave, 100);
        QString x = QStringLiteral("<retConsSitCTe xmlns=\"%1\" versao=\"4.00\">").arg(ns) + elemento("tpAmb", QStringLiteral("2"))
                    + elemento("verAplic", QStringLiteral("TESTE_1.0")) + elemento("cStat", QString::number(cStat))
                    + elemento("xMotivo", QStringLiteral("Situacao do CT-e")) + elemento("cUF", chave.left(2));
        if (protocolosCTe_.contains(chave))
            x += protocolo(chave, cStat, protocolosCTe_.value(chave));
        x += QStringLiteral("</retConsSitCTe>");
        const QString base = nome.left(nome.size() - int(qstrlen("-ped-sit.xml")));
        gravaArquivo(empresa + QStringLiteral("/Retorno/") + base + QStringLiteral("-sit.xml"), cabecalho() + x.toUtf8());
        QFile::remove(envio.filePath(nome));
        ++respondidas;
    }
    return respondidas;
}

QByteArray TestTransmitter::retornoSituacao(const QString& chave, int cStat, const QString& nProt, const QDateTime& momento)
{
    const QString dh = dataHoraXml(momento);
    QString x = QStringLiteral("<retConsSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">") + elemento("tpAmb", QStringLiteral("2"))
                + elemento("verAplic", QStringLiteral("TESTE_1.0")) + elemento("cStat", QString::number(cStat))
                + elemento("xMotivo", QStringLiteral("Situacao da NF-e")) + elemento("cUF", chave.left(2)) + elemento("dhRecbto", dh)
                + elemento("chNFe", chave);
    if (!nProt.isEmpty())
        x += QStringLiteral("<protNFe versao=\"4.00\"><infProt>") + elemento("tpAmb", QStringLiteral("2"))
             + elemento("verAplic", QStringLiteral("TESTE_1.0")) + elemento("chNFe", chave) + elemento("dhRecbto", dh)
             + elemento("nProt", nProt) + elemento("cStat", QString::number(cStat)) + elemento("xMotivo", QStringLiteral("Autorizado o uso da NF-e"))
             + QStringLiteral("</infProt></protNFe>");
    x += QStringLiteral("</retConsSitNFe>");
    return cabecalho() + x.toUtf8();
}

QByteArray TestTransmitter::retornoEvento(const QString& tpEvento, const QString& chave, int nSeqEvento, int cStat,
                                          const QString& nProt, const QDateTime& momento)
{
    QString inf = elemento("tpAmb", QStringLiteral("2")) + elemento("verAplic", QStringLiteral("TESTE_1.0"))
                  + elemento("cOrgao", chave.left(2)) + elemento("cStat", QString::number(cStat))
                  + elemento("xMotivo", cStat == 135 ? QStringLiteral("Evento registrado e vinculado a NF-e") : QStringLiteral("Rejeicao: teste"))
                  + elemento("chNFe", chave) + elemento("tpEvento", tpEvento)
                  + elemento("xEvento", tpEvento == QLatin1String("110111") ? QStringLiteral("Cancelamento") : QStringLiteral("Carta de Correcao"))
                  + elemento("nSeqEvento", QString::number(nSeqEvento)) + elemento("dhRegEvento", dataHoraXml(momento));
    if (!nProt.isEmpty())
        inf += elemento("nProt", nProt);
    const QString x = QStringLiteral("<retEnvEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">") + elemento("idLote", QStringLiteral("1"))
                      + elemento("tpAmb", QStringLiteral("2")) + elemento("verAplic", QStringLiteral("TESTE_1.0"))
                      + elemento("cOrgao", chave.left(2)) + elemento("cStat", QStringLiteral("128"))
                      + elemento("xMotivo", QStringLiteral("Lote de evento processado"))
                      + QStringLiteral("<retEvento versao=\"1.00\"><infEvento>") + inf + QStringLiteral("</infEvento></retEvento></retEnvEvento>");
    return cabecalho() + x.toUtf8();
}

QByteArray TestTransmitter::retornoInutilizacao(int cStat, const QString& cUF, const QString& ano, const QString& cnpj, int serie,
                                                int inicial, int final_, const QString& nProt, const QDateTime& momento)
{
    QString inf = elemento("tpAmb", QStringLiteral("2")) + elemento("verAplic", QStringLiteral("TESTE_1.0"))
                  + elemento("cStat", QString::number(cStat))
                  + elemento("xMotivo", cStat == 102 ? QStringLiteral("Inutilizacao de numero homologado") : QStringLiteral("Rejeicao: teste"))
                  + elemento("cUF", cUF);
    if (!ano.isEmpty())
        inf += elemento("ano", ano) + elemento("CNPJ", cnpj) + elemento("mod", QStringLiteral("55")) + elemento("serie", QString::number(serie))
               + elemento("nNFIni", QString::number(inicial)) + elemento("nNFFin", QString::number(final_));
    inf += elemento("dhRecbto", dataHoraXml(momento));
    if (!nProt.isEmpty())
        inf += elemento("nProt", nProt);
    const QString x = QStringLiteral("<retInutNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><infInut>") + inf
                      + QStringLiteral("</infInut></retInutNFe>");
    return cabecalho() + x.toUtf8();
}

}  // namespace testsupport

#include "exchange/UnCartaCorrecaoNFe.h"
#include "exchange/UnGruposNFe.h"
#include "exchange/UnInutilizacaoNFe.h"
#include "exchange/UnMonitorRetornoNFe.h"
#include "fiscal/UnDadosDocumentoFiscal.h"
#include "fiscal/UnValidacoesNFe.h"
#include "exchange/UnPastasNFe.h"
#include "exchange/UnSolicitacaoNFe.h"
#include "exchange/UnTipoEmissaoUniNFe.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "shared/MainConnection.h"
#include "shared/UnDatas.h"
#include "shared/UnNumeros.h"
#include "shared/UnSegredo.h"
#include "support/Esquemas.h"
#include "support/Referencias.h"
#include "support/TestDatabase.h"
#include "support/TestTransmitter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QHash>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

using platform::ui::Script;

QString lerArquivoGrupos(const QString& arquivo)
{
    QFile f(arquivo);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// Each ICMSTot field against the sum of the lines' field the layout's
// validation rules name (vProd of the lines with indTot 1; vPIS and vCOFINS
// of the lines without ISSQN; vTotTrib only when lines state it), read from
// the file by paths alone: one text per difference.
QStringList diferencasTotaisNFe(const QString& xml)
{
    // Line field paths ("*" any one element) for each total.
    static const std::pair<const char*, const char*> regras[] = {
        {"vBC", "imposto/ICMS/*/vBC"},           {"vICMS", "imposto/ICMS/*/vICMS"},
        {"vICMSDeson", "imposto/ICMS/*/vICMSDeson"}, {"vFCPUFDest", "imposto/ICMSUFDest/vFCPUFDest"},
        {"vICMSUFDest", "imposto/ICMSUFDest/vICMSUFDest"}, {"vICMSUFRemet", "imposto/ICMSUFDest/vICMSUFRemet"},
        {"vFCP", "imposto/ICMS/*/vFCP"},         {"vBCST", "imposto/ICMS/*/vBCST"},
        {"vST", "imposto/ICMS/*/vICMSST"},       {"vFCPST", "imposto/ICMS/*/vFCPST"},
        {"vFCPSTRet", "imposto/ICMS/*/vFCPSTRet"}, {"vProd", "prod/vProd"},
        {"vFrete", "prod/vFrete"},               {"vSeg", "prod/vSeg"},
        {"vDesc", "prod/vDesc"},                 {"vII", "imposto/II/vII"},
        {"vIPI", "imposto/IPI/IPITrib/vIPI"},    {"vIPIDevol", "impostoDevol/IPI/vIPIDevol"},
        {"vPIS", "imposto/PIS/*/vPIS"},          {"vCOFINS", "imposto/COFINS/*/vCOFINS"},
        {"vOutro", "prod/vOutro"},               {"vTotTrib", "imposto/vTotTrib"},
    };
    auto centavos = [](const QString& v) { return qRound64(v.toDouble() * 100); };
    // Each line's leaves by path below det, and ICMSTot's leaves.
    QList<QHash<QString, QString>> linhas;
    QHash<QString, QString> total;
    QXmlStreamReader r(xml);
    QStringList caminho;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            caminho << r.name().toString();
            if (r.name() == QLatin1String("det"))
                linhas.append(QHash<QString, QString>());
        } else if (r.isEndElement()) {
            caminho.removeLast();
        } else if (r.isCharacters() && !r.isWhitespace()) {
            const int det = caminho.indexOf(QStringLiteral("det"));
            if (det >= 0)
                linhas.last()[caminho.mid(det + 1).join(QLatin1Char('/'))] = r.text().toString();
            else if (caminho.size() >= 2 && caminho.at(caminho.size() - 2) == QLatin1String("ICMSTot"))
                total[caminho.last()] = r.text().toString();
        }
    }
    QStringList diferencas;
    if (total.isEmpty())
        return diferencas;
    for (const auto& [campo, regra] : regras) {
        const QRegularExpression padrao(QLatin1Char('^') + QString::fromLatin1(regra).replace(QLatin1String("*"), QLatin1String("[^/]+"))
                                        + QLatin1Char('$'));
        qint64 soma = 0;
        bool algum = false;
        for (const auto& linha : linhas) {
            if (QByteArray(campo) == "vProd" && linha.value(QStringLiteral("prod/indTot")) != QLatin1String("1"))
                continue;
            const bool servico = std::any_of(linha.keyBegin(), linha.keyEnd(),
                                             [](const QString& k) { return k.startsWith(QLatin1String("imposto/ISSQN/")); });
            if ((QByteArray(campo) == "vPIS" || QByteArray(campo) == "vCOFINS") && servico)
                continue;
            for (auto it = linha.cbegin(); it != linha.cend(); ++it)
                if (padrao.match(it.key()).hasMatch()) {
                    soma += centavos(it.value());
                    algum = true;
                }
        }
        const QString escrito = total.value(QString::fromLatin1(campo));
        if (QByteArray(campo) == "vTotTrib" && !algum)
            continue;
        // A group the layout leaves out when zero (vFCPUFDest...) is absent.
        if ((escrito.isNull() && soma != 0) || (!escrito.isNull() && centavos(escrito) != soma))
            diferencas << QStringLiteral("ICMSTot/%1 = %2, lines sum to %3.%4")
                              .arg(QLatin1String(campo), escrito.isNull() ? QStringLiteral("(absent)") : escrito)
                              .arg(soma / 100)
                              .arg(soma % 100, 2, 10, QLatin1Char('0'));
    }
    return diferencas;
}

// The element's content flattened: "name=value" for a leaf, "name[...]" for a
// group, separated by blanks. Null when the element is absent. `det` > 0
// looks only inside that line.
QString grupo(const QString& xml, const QString& nome, int det = 0)
{
    QXmlStreamReader r(xml);
    int detAtual = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        if (r.name() == QLatin1String("det"))
            detAtual = r.attributes().value(QLatin1String("nItem")).toInt();
        if (r.name() != nome || (det > 0 && detAtual != det))
            continue;
        std::function<QString()> conteudo = [&]() {
            QStringList partes;
            while (!r.atEnd()) {
                r.readNext();
                if (r.isEndElement())
                    break;
                if (!r.isStartElement())
                    continue;
                const QString n = r.name().toString();
                r.readNext();
                if (r.isCharacters() && !r.isWhitespace()) {
                    partes << n + QLatin1Char('=') + r.text().toString();
                    r.readNext();  // its end
                } else if (r.isEndElement()) {
                    partes << n + QLatin1Char('=');
                } else {
                    // A group: its first child may already be current.
                    QStringList filhos;
                    while (!(r.isEndElement() && r.name() == n)) {
                        if (r.isStartElement()) {
                            const QString f = r.name().toString();
                            const QString t = r.readElementText(QXmlStreamReader::IncludeChildElements).simplified().remove(QLatin1Char(' '));
                            filhos << f + QLatin1Char('=') + t;
                        }
                        r.readNext();
                    }
                    partes << n + QLatin1Char('[') + filhos.join(QLatin1Char(' ')) + QLatin1Char(']');
                }
            }
            return partes.join(QLatin1Char(' '));
        };
        return conteudo();
    }
    return QString();
}

QString valorGrupos(const QString& xml, const QString& tag, int ocorrencia = 0)
{
    const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(tag));
    auto it = re.globalMatch(xml);
    for (int i = 0; it.hasNext(); ++i) {
        const auto m = it.next();
        if (i == ocorrencia)
            return m.captured(1);
    }
    return QString();
}

// The NF-e schema with ds:Signature optional: the transmitter signs, so the
// request is checked unsigned.
QString esquemaNFeSemAssinatura(const QString& pasta)
{
    const QDir origem(testsupport::caminhoFonte("/../shared/xsd/nfe-v4_0"));
    if (!origem.exists())
        return {};
    QDir().mkpath(pasta);
    for (const QString& f : origem.entryList({QStringLiteral("*.xsd")})) {
        QFile in(origem.filePath(f));
        in.open(QIODevice::ReadOnly);
        QByteArray texto = in.readAll();
        if (f == QLatin1String("leiauteNFe_v4.00.xsd")) {
            const QByteArray obrigatoria = "<xs:element ref=\"ds:Signature\"/>";
            texto.replace(texto.indexOf(obrigatoria), obrigatoria.size(), "<xs:element ref=\"ds:Signature\" minOccurs=\"0\"/>");
        }
        QFile out(QDir(pasta).filePath(f));
        out.open(QIODevice::WriteOnly);
        out.write(texto);
    }
    return QDir(pasta).filePath(QStringLiteral("nfe_v4.00.xsd"));
}

// Company 100 (PR, normal regime) sells operation 1000 (one line, 100.00)
// to 200, a contributor of Curitiba. Each case changes what it needs inside
// a savepoint and writes the request again.
class GruposNFe : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into FIX_ST_ESTADO (ID_ST_ESTADO, DS_ST_ESTADO) values (2, 'ESTADO')",
            "insert into FIX_ST_ESTADO (ID_ST_ESTADO, DS_ST_ESTADO) values (3, 'EXTERIOR')",
            "insert into TAB_PAIS (ID_PAIS, NM_PAIS, CD_PAIS) values (1, 'BRASIL', 1058)",
            "insert into TAB_PAIS (ID_PAIS, NM_PAIS, CD_PAIS) values (2, 'ESTADOS UNIDOS', 2496)",
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS, CD_ESTADO) values ('PR', 'PARANA', 2, 1, 41)",
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS, CD_ESTADO) values ('SP', 'SAO PAULO', 2, 1, 35)",
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS, CD_ESTADO) values ('EX', 'EXTERIOR', 3, 2, 99)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO, PO_RETENCAO_ISS) values (1, 'CURITIBA', 'PR', 4106902, 2)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (2, 'SAO PAULO', 'SP', 3550308)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (3, 'MIAMI', 'EX')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG, ST_EMITENTE_NFE,"
            " ID_REGIME_TRIBUTARIO, PO_CREDITO_ICMS) values (100, 'Emitente Ltda', 'EMITENTE', 'S', 'J', '11222333000181', '9012345678',"
            " 'S', -160, 2.5)",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO, ST_FATURA,"
            " ST_ENTREGA) values (101, 100, '80000000', 1, 'Rua XV', '100', 'Centro', 'S', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG, CT_CONTRIBUINTE_ICMS, CD_PESSOA)"
            " values (200, 'Cliente Ltda', 'J', '11444777000161', '1011122233', 'S', 'C200')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO, ST_FATURA,"
            " ST_ENTREGA) values (201, 200, '80010000', 1, 'Rua das Flores', '10', 'Batel', 'S', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG, CD_PESSOA)"
            " values (400, 'Transportes Ltda', 'J', '11222333000262', 'ISENTO', 'T400')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO, ST_FATURA)"
            " values (401, 400, '80000000', 1, 'Rua Sete', '7', 'Centro', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, NM_CFOP, CD_CFOP, CD_CFOP3,"
            " ST_IMPRIMIR_DATA_ENT_SAI, ST_NOTA_EMPRESA, ID_FINALIDADE_NFE, ST_CALCULAR_IMPOSTOS) values (10, 'V', 'VENDA', 2,"
            " 'Venda de mercadoria', '5102', '5933', 'N', 'S', -264, 'S')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
            " DT_SAIDA_ENTRADA, DS_SERIE_NF, NR_NOTA_FISCAL, ID_TP_MOV_ESTOQUE, SG_ESTADO, ID_END_FATURAMENTO, ID_TP_FRETE,"
            " VL_PRODUTOS, VL_TOTAL_NF, ID_TP_PAGTO, VL_NF_TOT) values (1000, 100, 10, 200, 2, '2026-03-10', '2026-03-11', '001', 42, 2, 'PR', 201,"
            " 0, 100, 100, -4, 100)",
            "insert into MOV_NFE (ID_NF_COMERCIO, ID_FORMATO_IMP_DANFE, ID_FORMA_EMISSAO_NFE, ID_AMBIENTE_NFE, ID_FINALIDADE_NFE,"
            " ID_PROCESSO_EMISSAO_NFE, NO_VERSAO_EMISSOR_NFE, CD_OP_CONSUMIDOR_FINAL, CD_CHAVE_ACESSO_NFE, NO_COD_NUMERICO_NFE)"
            " values (1000, -272, -255, -262, -264, -267, '1.0', 0, 'NFe41260311222333000181550010000000421000000078', '00000007')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, CD_PRODUTO, CD_PRODUTO_FAB, DS_CODIGO_IPI)"
            " values (300, 'Parafuso', 'PC', 'P300', 'FAB-300', '7318.15.00')",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, NO_ITEM, CD_CFOP,"
            " QT_PRODUTO, VL_TOTAL, ID_ORIGEM_MERC, CD_SITUACAO_TRIBUTARIA, VL_BASE_TOTAL_ICMS, PO_ALIQ_ICMS, VL_ICMS, VL_TOTAL_AJUSTADO)"
            " values (1001, 1000, 300, 'Parafuso sextavado', 0, 1, '5102', 5, 100.00, 0, '000', 100, 19.5, 19.5, 100)",
            "insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, IND_GIBSCBS, IND_GDIF, IND_GRED, IND_GAJUSTECOMPET)"
            " values (9000, '901', '1', '0', '0', '0')",
            "insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, IND_GIBSCBS, IND_GDIF, IND_GRED, IND_GAJUSTECOMPET)"
            " values (9001, '902', '0', '0', '0', '1')",
            "insert into FIX_CST_IBS_CBS (ID_CST_IBS_CBS, CD_CST_IBS_CBS, IND_GIBSCBS, IND_GDIF, IND_GRED, IND_GAJUSTECOMPET)"
            " values (9002, '903', '1', '1', '1', '1')",
            "insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS) values (9100, '000001', 9000)",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        pasta_ = testsupport::workFolder(QStringLiteral("grupos-nfe"));
        testsupport::execute({QStringLiteral("update TAB_PARAMETRO set NM_CAMINHO_RAIZ_NFE = '%1/', ID_FUSO_HORARIO = -284,"
                                             " ST_HORARIO_DE_VERAO = 'N', ST_EXCLUIR_TRANSPORTA_XML = 'N'").arg(pasta_)});
        shared::mainConnection().IBTransaction.commitRetaining();
        shared::displayMasks() = {QStringLiteral("#,##0.00"), QStringLiteral("#,##0.###"), QStringLiteral("#,##0.00")};
        platform::setProgramFolder(pasta_);
        shared::networkTimeSettings().servers.clear();
        shared::setArquivoChaveSegredos(pasta_ + QStringLiteral("/chave.key"));
        exchange::setEmissionTypePause(std::chrono::milliseconds(0));
        exchange::setPausaNFe([this](std::chrono::milliseconds t) { pausas_ += int(t.count()); });
        exchange::setLogSolicitacaoNFe([this](int, const QString& t) { logs_ << t; });
        exchange::InstalaGruposNFe();
        Script::install();
        Script::clearShown();
    }
    void TearDown() override
    {
        exchange::gruposSolicitacaoNFe() = {};
        exchange::setPausaNFe({});
        exchange::setLogSolicitacaoNFe({});
        shared::setArquivoChaveSegredos({});
        Script::uninstall();
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }
    // Payment type -902: cash with its NF-e code, configured not to show its
    // installments on the NF-e (read on a transaction of its own: committed).
    static void tipoSemParcelas()
    {
        sql("update or insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ID_TP_PAGTO_NFE, ST_MOSTRA_DUP_NA_NF) values (-902,"
            " 'Carteira', (select ID_TP_PAGTO_NFE from FIX_TP_PAGTO where ID_TP_PAGTO = -4), 'N') matching (ID_TP_PAGTO)");
        shared::mainConnection().IBTransaction.commitRetaining();
    }
    static void sql(const QString& s) { testsupport::execute({s}); }
    static void sql(const QStringList& s) { testsupport::execute(s); }
    // The request of operation 1000 ("" when refused: the refusal is kept).
    QString emite(int modo = NFeEmissao)
    {
        Script::clearShown();
        recusa_.clear();
        try {
            const QString xml = lerArquivoGrupos(GerarXMLNFe(1000, modo));
            // Whatever the sale, the header's sums are the lines' sums.
            for (const QString& d : diferencasTotaisNFe(xml))
                ADD_FAILURE() << d.toStdString();
            return xml;
        } catch (const platform::SilentAbort&) {
            recusa_ = Script::shown().empty() ? QStringLiteral("<silent>") : Script::shown().back().text;
        }
        return {};
    }
    // Runs the statements, writes the request and undoes the statements.
    QString caso(const QStringList& s, int modo = NFeEmissao)
    {
        platform::db::exec(shared::mainConnection().IBTransaction, QStringLiteral("savepoint caso_grupos"));
        sql(s);
        const QString xml = emite(modo);
        platform::db::exec(shared::mainConnection().IBTransaction, QStringLiteral("rollback to savepoint caso_grupos"));
        return xml;
    }
    QString envio() const { return pasta_ + QStringLiteral("/11222333000181/Envio"); }
    QString pasta_;
    QString recusa_;
    int pausas_ = 0;
    QStringList logs_;
};

const QString kItem = QStringLiteral("update MOV_NF_COMERCIO_ITEM set %1 where ID_NF_COMERCIO_ITEM = 1001");

TEST_F(GruposNFe, IcmsGroupPerSituation)
{
    const QString valores = kItem.arg(QStringLiteral(
        "VL_BASE_ICMS_SUBST = 50, PO_ICMS_SUBST = 12, VL_ICMS_SUBST = 6, PO_VAL_AGREGADO = 0, PO_REDUCAO_ICMS = 0, VL_ICMS_OP = 20,"
        " PO_DIF_ICMS = 33.33, VL_ICMS_DIF = 6.67"));
    const struct {
        const char* situacao;
        const char* esperado;
    } casos[] = {
        {"000", "ICMS00[orig=0 CST=00 modBC=3 vBC=100.00 pICMS=19.50 vICMS=19.50]"},
        {"", "ICMS00[orig=0 CST=00 modBC=3 vBC=100.00 pICMS=19.50 vICMS=19.50]"},
        {"0AB", "ICMS00[orig=0 CST=00 modBC=3 vBC=100.00 pICMS=19.50 vICMS=19.50]"},
        {"010", "ICMS10[orig=0 CST=10 modBC=3 vBC=100.00 pICMS=19.50 vICMS=19.50 modBCST=6 vBCST=50.00 pICMSST=12.00 vICMSST=6.00]"},
        {"020", "ICMS20[orig=0 CST=20 modBC=3 pRedBC=0.0000 vBC=100.00 pICMS=19.50 vICMS=19.50]"},
        {"030", "ICMS30[orig=0 CST=30 modBCST=6 vBCST=50.00 pICMSST=12.00 vICMSST=6.00]"},
        {"040", "ICMS40[orig=0 CST=40]"},
        {"041", "ICMS40[orig=0 CST=41]"},
        {"050", "ICMS40[orig=0 CST=50]"},
        {"051", "ICMS51[orig=0 CST=51 modBC=3 pRedBC=0.0000 vBC=100.00 pICMS=19.50 vICMSOp=20.00 pDif=33.3300 vICMSDif=6.67 vICMS=19.50]"},
        {"060", "ICMS60[orig=0 CST=60 vBCSTRet=50.00 pST=12.00 vICMSSTRet=6.00]"},
        {"070", "ICMS70[orig=0 CST=70 modBC=3 pRedBC=0.0000 vBC=100.00 pICMS=19.50 vICMS=19.50 modBCST=6 vBCST=50.00 pICMSST=12.00 vICMSST=6.00]"},
        {"090", "ICMS90[orig=0 CST=90 modBC=3 vBC=100.00 pICMS=19.50 vICMS=19.50 modBCST=6 vBCST=50.00 pICMSST=12.00 vICMSST=6.00]"},
    };
    for (const auto& c : casos) {
        const QString xml = caso({valores, kItem.arg(QStringLiteral("CD_SITUACAO_TRIBUTARIA = '%1'").arg(QLatin1String(c.situacao)))});
        EXPECT_EQ(grupo(xml, QStringLiteral("ICMS")), QString::fromLatin1(c.esperado)) << c.situacao << recusa_.toStdString();
    }
    // FCP, MVA and reduction where the groups take them.
    const QString fcp = caso({valores, kItem.arg(QStringLiteral("CD_SITUACAO_TRIBUTARIA = '000', PO_FCP = 2, VL_FCP = 2, VL_BCFCP = 100"))});
    EXPECT_EQ(grupo(fcp, QStringLiteral("ICMS")),
              QStringLiteral("ICMS00[orig=0 CST=00 modBC=3 vBC=100.00 pICMS=19.50 vICMS=19.50 pFCP=2.00 vFCP=2.00]"));
    const QString mva = caso({valores, kItem.arg(QStringLiteral("CD_SITUACAO_TRIBUTARIA = '090', PO_VAL_AGREGADO = 40, PO_REDUCAO_ICMS = 10"))});
    EXPECT_EQ(grupo(mva, QStringLiteral("ICMS")),
              QStringLiteral("ICMS90[orig=0 CST=90 modBC=3 vBC=100.00 pRedBC=10.0000 pICMS=19.50 vICMS=19.50 modBCST=4 pMVAST=40.00"
                             " pRedBCST=10.0000 vBCST=50.00 pICMSST=12.00 vICMSST=6.00]"));
    // Codes without a group refuse, naming the line, and leave no file.
    for (const char* fora : {"002", "015", "053", "061"}) {
        EXPECT_TRUE(caso({kItem.arg(QStringLiteral("CD_SITUACAO_TRIBUTARIA = '%1'").arg(QLatin1String(fora)))}).isEmpty());
        EXPECT_TRUE(recusa_.startsWith(QStringLiteral("Item 1 da NF-e: o código de situação tributária do ICMS"))) << fora;
    }
    EXPECT_TRUE(QDir(envio()).entryList({QStringLiteral("*.xml")}).size() <= 1);
}

TEST_F(GruposNFe, SubstituteValueForResellersInSpOnly)
{
    const QString cst60 = kItem.arg(QStringLiteral("CD_SITUACAO_TRIBUTARIA = '060'"));
    const QString emSP = QStringLiteral("update TAB_CIDADE set SG_ESTADO = 'SP' where ID_CIDADE = 1");
    EXPECT_EQ(valorGrupos(caso({cst60, emSP}), QStringLiteral("vICMSSubstituto")), QStringLiteral("0.00"));
    EXPECT_TRUE(valorGrupos(caso({cst60, emSP, "update MOV_NFE set CD_OP_CONSUMIDOR_FINAL = 1 where ID_NF_COMERCIO = 1000"}),
                            QStringLiteral("vICMSSubstituto"))
                    .isNull());
    EXPECT_TRUE(valorGrupos(caso({cst60}), QStringLiteral("vICMSSubstituto")).isNull());
}

TEST_F(GruposNFe, SimplesNacionalGroups)
{
    const QStringList simples = {"update CAD_PESSOA set ID_REGIME_TRIBUTARIO = -158 where ID_PESSOA = 100",
                                 "insert into TAB_REGRA_ICMS (ID_REGRA_ICMS, DS_REGRA_ICMS, ID_TRIBUT_ICMS, PO_ALIQ_ICMS, PO_REDUCAO_ICMS, PO_VAL_AGREGADO,"
                                 " PO_ALIQ_ICMS_ST, PO_REDUCAO_ICMS_ST) values (77, 'ST', 1, 12, 0, 35, 18, 0)",
                                 kItem.arg(QStringLiteral("ID_REGRA_ICMS = 77, VL_BASE_ICMS_SUBST = 50, VL_ICMS_SUBST = 3,"
                                                          " PO_ICMS_SUBST = 18, VL_BASE_TOTAL_ICMS = 0, VL_ICMS = 0"))};
    const QString semCalculo = QStringLiteral("update TAB_NAT_OPERACAO set ST_CALCULAR_IMPOSTOS = 'N' where ID_NAT_OPERACAO = 10");
    const struct {
        const char* csosn;
        bool calcula;
        const char* esperado;
    } casos[] = {
        {"101", true, "ICMSSN101[orig=0 CSOSN=101 pCredSN=2.50 vCredICMSSN=2.50]"},
        {"", true, "ICMSSN102[orig=0 CSOSN=300]"},
        {"102", true, "ICMSSN102[orig=0 CSOSN=102]"},
        {"201", true, "ICMSSN201[orig=0 CSOSN=201 modBCST=4 pMVAST=35.00 vBCST=50.00 pICMSST=18.00 vICMSST=3.00 pCredSN=2.50 vCredICMSSN=2.50]"},
        {"201", false, "ICMSSN201[orig=0 CSOSN=201 modBCST=6 vBCST=50.00 pICMSST=0.00 vICMSST=3.00 pCredSN=2.50 vCredICMSSN=2.50]"},
        {"203", true, "ICMSSN202[orig=0 CSOSN=203 modBCST=4 pMVAST=35.00 vBCST=50.00 pICMSST=18.00 vICMSST=3.00]"},
        {"500", true, "ICMSSN500[orig=0 CSOSN=500 vBCSTRet=50.00 pST=18.00 vICMSSTRet=3.00]"},
        {"900", true, "ICMSSN900[orig=0 CSOSN=900 modBC=3 vBC=0.00 pICMS=12.00 vICMS=0.00 modBCST=4 pMVAST=35.00 vBCST=50.00"
                      " pICMSST=18.00 vICMSST=3.00 pCredSN=2.50 vCredICMSSN=2.50]"},
        {"900", false, "ICMSSN900[orig=0 CSOSN=900 modBCST=3 vBCST=50.00 pICMSST=18.00 vICMSST=3.00 pCredSN=2.50 vCredICMSSN=2.50]"},
    };
    for (const auto& c : casos) {
        QStringList s = simples;
        s << kItem.arg(QStringLiteral("CD_CSOSN = %1").arg(*c.csosn ? QStringLiteral("'%1'").arg(QLatin1String(c.csosn)) : QStringLiteral("null")));
        if (!c.calcula)
            s << semCalculo;
        EXPECT_EQ(grupo(caso(s), QStringLiteral("ICMS")), QString::fromLatin1(c.esperado)) << c.csosn << c.calcula << recusa_.toStdString();
    }
    // A 900 line without any ICMS value, not calculated: only the credit.
    QStringList zerado = simples;
    zerado << kItem.arg(QStringLiteral("CD_CSOSN = '900', VL_BASE_ICMS_SUBST = 0, VL_ICMS_SUBST = 0")) << semCalculo;
    EXPECT_EQ(grupo(caso(zerado), QStringLiteral("ICMS")), QStringLiteral("ICMSSN900[orig=0 CSOSN=900 pCredSN=2.50 vCredICMSSN=2.50]"));
    // Not a number: refused before any file.
    QStringList texto = simples;
    texto << kItem.arg(QStringLiteral("CD_CSOSN = '1X1'"));
    EXPECT_TRUE(caso(texto).isEmpty());
    EXPECT_EQ(recusa_, QStringLiteral("Item 1 da NF-e: o código de situação do Simples Nacional \"1X1\" não é um número."));
}

// At 23:30 in Brasília the machine's UTC clock already reads the next day:
// the request states the firm's time in its offset.
TEST_F(GruposNFe, IssueTimeIsTheFirmsTime)
{
    shared::setRelogio([] { return QDateTime(QDate(2026, 3, 11), QTime(2, 30), Qt::UTC); });
    const QString xml = emite();
    testsupport::instalaRelogioDoAmbiente();
    ASSERT_FALSE(xml.isEmpty()) << recusa_.toStdString();
    EXPECT_EQ(valorGrupos(xml, QStringLiteral("dhEmi")), QStringLiteral("2026-03-10T23:30:00-03:00"));
    EXPECT_EQ(valorGrupos(xml, QStringLiteral("dhSaiEnt")), QStringLiteral("2026-03-11T23:30:00-03:00"));
}

TEST_F(GruposNFe, InterstateShareForNonContributorsElsewhere)
{
    const QString partilha = kItem.arg(QStringLiteral("PO_ICMS_INTER = 12, PO_ICMS_UF_DEST = 18, VL_BASE_ICMS_UF_DESTINO = 100,"
                                                      " VL_ICMS_UF_DEST = 6, VL_ICMS_UF_REMET = 0"));
    const QString naoContribuinte = QStringLiteral("update CAD_PESSOA set CT_CONTRIBUINTE_ICMS = 'N' where ID_PESSOA = 200");
    const QString emSP = QStringLiteral("update CAD_END_PESSOA set ID_CIDADE = 2 where ID_END_PESSOA = 201");
    const QString xml = caso({partilha, naoContribuinte, emSP});
    ASSERT_FALSE(xml.isEmpty()) << recusa_.toStdString();
    EXPECT_EQ(grupo(xml, QStringLiteral("ICMSUFDest")),
              QStringLiteral("vBCUFDest=100.00 vBCFCPUFDest=0.00 pFCPUFDest=0.00 pICMSUFDest=18.00 pICMSInter=12.00 pICMSInterPart=0.00"
                             " vFCPUFDest=0.00 vICMSUFDest=6.00 vICMSUFRemet=0.00"));
    // The lines' shares on the double base rewritten after the header was
    // summed: the header's totals are the lines'.
    const QString duplaBase = caso({partilha, naoContribuinte, emSP,
                                    kItem.arg(QStringLiteral("VL_BCFCPUFDEST = 100, VL_FCPUFDEST = 11.41, VL_ICMS_UF_DEST = 6.76")),
                                    QStringLiteral("update MOV_NF_COMERCIO set VL_FCPUFDEST = 11.07, VL_ICMS_UF_DEST = 6 where ID_NF_COMERCIO = 1000")});
    ASSERT_FALSE(duplaBase.isEmpty()) << recusa_.toStdString();
    EXPECT_TRUE(grupo(duplaBase, QStringLiteral("ICMSTot")).contains(QStringLiteral("vFCPUFDest=11.41 vICMSUFDest=6.76")))
        << grupo(duplaBase, QStringLiteral("ICMSTot")).toStdString();
    EXPECT_TRUE(grupo(caso({partilha, emSP}), QStringLiteral("ICMSUFDest")).isNull());
    EXPECT_TRUE(grupo(caso({partilha, naoContribuinte}), QStringLiteral("ICMSUFDest")).isNull());
}

TEST_F(GruposNFe, IpiImportPisCofins)
{
    const struct {
        const char* colunas;
        const char* grupoNome;
        const char* esperado;
    } casos[] = {
        {"CD_CST_IPI = '52'", "IPI", "cEnq=999 IPINT[CST=52]"},
        {"CD_CST_IPI = '50', CD_ENQUADRAMENTO_IPI = '101', VL_BASE_IPI = 100, PO_ALIQ_IPI = 5, VL_IPI = 5", "IPI",
         "cEnq=101 IPITrib[CST=50 vBC=100.00 pIPI=5.00 vIPI=5.00]"},
        {"CD_CST_PIS = '03', PO_PIS = 0.1, VL_PIS = 0.5", "PIS", "PISQtde[CST=03 qBCProd=5.0000 vAliqProd=0.10 vPIS=0.50]"},
        {"CD_CST_PIS = '01', VL_BC_PIS = 100, PO_PIS = 1.65, VL_PIS = 1.65", "PIS", "PISAliq[CST=01 vBC=100.00 pPIS=1.65 vPIS=1.65]"},
        {"CD_CST_PIS = '07'", "PIS", "PISNT[CST=07]"},
        {"CD_CST_COFINS = '99', VL_BC_COFINS = 100, PO_COFINS = 7.6, VL_COFINS = 7.6", "COFINS",
         "COFINSOutr[CST=99 vBC=100.00 pCOFINS=7.60 vCOFINS=7.60]"},
        {"CD_CFOP = '3102'", "II", "vBC=0.00 vDespAdu=0.00 vII=0.00 vIOF=0.00"},
    };
    for (const auto& c : casos) {
        const QString xml = caso({kItem.arg(QLatin1String(c.colunas))});
        EXPECT_EQ(grupo(xml, QLatin1String(c.grupoNome)), QString::fromLatin1(c.esperado)) << c.colunas << recusa_.toStdString();
    }
    // A blank PIS code: no group and nothing in the sum; COFINS still summed.
    const QString semPis = caso({kItem.arg(QStringLiteral("CD_CST_PIS = null, VL_PIS = 9, CD_CST_COFINS = '01', VL_COFINS = 4"))});
    EXPECT_TRUE(grupo(semPis, QStringLiteral("PIS")).isNull());
    EXPECT_EQ(valorGrupos(semPis, QStringLiteral("vPIS")), QStringLiteral("0.00"));
    EXPECT_EQ(valorGrupos(semPis, QStringLiteral("vCOFINS"), 1), QStringLiteral("4.00"));
    // Codes that are not numbers refuse.
    for (const char* ruim : {"CD_CST_IPI = 'X0'", "CD_CST_PIS = '0A'", "CD_CST_COFINS = 'ZZ'"}) {
        EXPECT_TRUE(caso({kItem.arg(QLatin1String(ruim))}).isEmpty()) << ruim;
        EXPECT_TRUE(recusa_.contains(QStringLiteral("não é um número"))) << ruim;
    }
    // A return writes impostoDevol for its lines.
    const QString devolucao = caso({"update MOV_NFE set ID_FINALIDADE_NFE = -292 where ID_NF_COMERCIO = 1000",
                                    "update TAB_NAT_OPERACAO set ID_FINALIDADE_NFE = -292 where ID_NAT_OPERACAO = 10",
                                    "update MOV_NF_COMERCIO set CD_CHAVE_ACESSO_NFE = '41260311222333000181550010000000401000000014'"
                                    " where ID_NF_COMERCIO = 1000"});
    EXPECT_EQ(grupo(devolucao, QStringLiteral("impostoDevol")), QStringLiteral("pDevol=0.00 IPI[vIPIDevol=0.00]")) << recusa_.toStdString();
    EXPECT_EQ(grupo(devolucao, QStringLiteral("pag")), QStringLiteral("detPag[tPag=90 vPag=0.00]"));
}

TEST_F(GruposNFe, IbsCbsGroup)
{
    const QString linha = QStringLiteral(
        "insert into MOV_NF_COMERCIO_IBS_CBS (ID_NF_COMERCIO_ITEM, ID_CST_IBS_CBS, ID_CLASS_TRIB_IBS_CBS, VL_BC_IBS_CBS, PO_ALIQUOTA_IBS_UF,"
        " VL_IBS_UF, PO_ALIQUOTA_IBS_MUN, VL_IBS_MUN, PO_ALIQUOTA_CBS, VL_CBS, VL_ITEM, COMPET_APUR, VL_IBS_APUR, VL_CBS_APUR, PO_DIF_UF,"
        " VL_DIF_UF, PO_RED_IBS, PO_ALIQ_EFETIVA_IBS_UF) values (1001, %1, 9100, 100, 0.1, 10, 0.025, 2.5, 0.9, 0.9, 113.4, '2026-03', 1, 2,"
        " 5, 0.5, 60, 0.04)");
    const QString xml = caso({linha.arg(9000)});
    EXPECT_EQ(grupo(xml, QStringLiteral("IBSCBS")),
              QStringLiteral("CST=901 cClassTrib=000001 gIBSCBS[vBC=100.00 gIBSUF=0.100010.00 gIBSMun=0.02502.50 vIBS=12.50 gCBS=0.90000.90]"));
    // vItem is the line's share of the invoice as written (VB01-10), not
    // what the row holds.
    EXPECT_EQ(valorGrupos(xml, QStringLiteral("vItem")), QStringLiteral("100.00"));
    // Competence adjustment alone; both groups at once are refused.
    EXPECT_EQ(grupo(caso({linha.arg(9001)}), QStringLiteral("IBSCBS")),
              QStringLiteral("CST=902 cClassTrib=000001 gAjusteCompet[competApur=2026-03 vIBS=1.00 vCBS=2.00]"));
    EXPECT_TRUE(caso({linha.arg(9002)}).isEmpty());
    EXPECT_TRUE(recusa_.contains(QStringLiteral("não podem ir juntos"))) << recusa_.toStdString();
    // Without a row: no group and no IBS/CBS total; vItem is still the line's share.
    const QString semLinha = caso({});
    EXPECT_TRUE(grupo(semLinha, QStringLiteral("IBSCBS")).isNull());
    EXPECT_TRUE(grupo(semLinha, QStringLiteral("IBSCBSTot")).isNull());
    EXPECT_EQ(valorGrupos(semLinha, QStringLiteral("vItem")), QStringLiteral("100.00"));
    // Under the Simples: no IBSCBS and no IBSCBSTot.
    const QString simples = caso({linha.arg(9000), "update CAD_PESSOA set ID_REGIME_TRIBUTARIO = -158 where ID_PESSOA = 100"});
    EXPECT_TRUE(grupo(simples, QStringLiteral("IBSCBS")).isNull());
    EXPECT_TRUE(grupo(simples, QStringLiteral("IBSCBSTot")).isNull());
    EXPECT_TRUE(valorGrupos(simples, QStringLiteral("vItem")).isNull());
    // A credit note carries IBSCBS without the classic block.
    const QString credito = caso({linha.arg(9000),
                                  "insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)"
                                  " values (-90043, 43, '5', 'Nota de credito')",
                                  "update TAB_NAT_OPERACAO set ID_FINALIDADE_NFE = -90043 where ID_NAT_OPERACAO = 10",
                                  "update MOV_NFE set ID_FINALIDADE_NFE = -90043 where ID_NF_COMERCIO = 1000"});
    EXPECT_TRUE(grupo(credito, QStringLiteral("ICMS")).isNull()) << recusa_.toStdString();
    EXPECT_FALSE(grupo(credito, QStringLiteral("IBSCBS")).isNull()) << recusa_.toStdString();
}

TEST_F(GruposNFe, TransportByFreightType)
{
    const QString transp = QStringLiteral("update MOV_NF_COMERCIO set ID_TP_FRETE = %1, ID_TRANSPORTADORA = 400, DS_PLACA_VEICULO = 'ABC1D23',"
                                          " DS_UF_PLACA = 'PR', NO_VOLUMES = 2, VL_TOTAL_PESO_LIQ = 1.5 where ID_NF_COMERCIO = 1000");
    const char* esperado[] = {"9", "0", "1", "2", "9", "3", "4"};
    for (int tipo = 0; tipo <= 6; ++tipo) {
        const QString xml = caso({transp.arg(tipo)});
        EXPECT_EQ(valorGrupos(xml, QStringLiteral("modFrete")), QString::fromLatin1(esperado[tipo])) << tipo;
        const bool carrega = QLatin1String(esperado[tipo]) != QLatin1String("9");
        EXPECT_EQ(!grupo(xml, QStringLiteral("transporta")).isNull(), carrega) << tipo;
        EXPECT_EQ(!grupo(xml, QStringLiteral("veicTransp")).isNull(), carrega) << tipo;
        EXPECT_EQ(grupo(xml, QStringLiteral("vol")), QStringLiteral("qVol=2 pesoL=1.500")) << tipo;
    }
    EXPECT_EQ(grupo(caso({transp.arg(1)}), QStringLiteral("transporta")),
              QStringLiteral("CNPJ=11222333000262 xNome=Transportes Ltda IE=ISENTO xEnder=Rua Sete, 7 xMun=CURITIBA UF=PR"));
    // Interstate: no vehicle.
    EXPECT_TRUE(grupo(caso({transp.arg(1), "update CAD_END_PESSOA set ID_CIDADE = 2 where ID_END_PESSOA = 201"}), QStringLiteral("veicTransp"))
                    .isNull());
    // A type without modality refuses.
    EXPECT_TRUE(caso({transp.arg(7)}).isEmpty());
    EXPECT_TRUE(recusa_.startsWith(QStringLiteral("O tipo de frete do documento")));
}

TEST_F(GruposNFe, BillingAndPayment)
{
    const QDate hoje = shared::hoje();
    auto parcela = [](int id, const char* doc, const QDate& vencto, const QDate& emissao, int tipo) {
        return QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_NF_COMERCIO, NO_DOCUMENTO, DT_VENCTO, DT_EMISSAO, VL_DOCUMENTO,"
                              " VL_BAIXA, ID_TP_PAGTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, ID_SITUACAO_COBRANCA)"
                              " values (%1, 1000, '%2', '%3', '%4', 50, 50, %5, 200, 100, 1, 1, 1)")
            .arg(id)
            .arg(QLatin1String(doc), vencto.toString(Qt::ISODate), emissao.toString(Qt::ISODate))
            .arg(tipo);
    };
    // No installment rows: the operation's payment type pays its total (a
    // cash sale); a type without its NF-e code pays nothing.
    sql("update or insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO) values (-900, 'Permuta') matching (ID_TP_PAGTO)");
    const struct {
        int tipo;
        const char* pag;
    } semParcelas[] = {{-4, "detPag[tPag=01 vPag=100.00]"}, {-900, "detPag[tPag=90 vPag=0.00]"}};
    for (const auto& c : semParcelas) {
        const QString xml = caso({QStringLiteral("update MOV_NF_COMERCIO set ID_TP_PAGTO = %1 where ID_NF_COMERCIO = 1000").arg(c.tipo)});
        EXPECT_EQ(grupo(xml, QStringLiteral("pag")), QString::fromLatin1(c.pag)) << c.tipo;
        EXPECT_EQ(valorGrupos(xml, QStringLiteral("vNF")), QStringLiteral("100.00"));
    }
    // Paid on the spot: fat without dup.
    const QString vista = caso({parcela(1, "42/1", hoje, hoje, -4)});
    EXPECT_EQ(grupo(vista, QStringLiteral("cobr")), QStringLiteral("fat[nFat=001/42 vOrig=100.00 vDesc=50.00 vLiq=50.00]"));
    EXPECT_EQ(grupo(vista, QStringLiteral("pag")), QStringLiteral("detPag[tPag=01 vPag=50.00]"));
    // One installment past due: today in the request, the other kept.
    const QString vencida = caso({parcela(1, "42/1", hoje.addDays(-5), hoje.addDays(-30), -4), parcela(2, "42/2", hoje.addDays(25), hoje, -4)});
    EXPECT_EQ(valorGrupos(vencida, QStringLiteral("dVenc")), hoje.toString(Qt::ISODate));
    EXPECT_EQ(valorGrupos(vencida, QStringLiteral("dVenc"), 1), hoje.addDays(25).toString(Qt::ISODate));
    EXPECT_EQ(valorGrupos(vencida, QStringLiteral("nDup"), 1), QStringLiteral("002"));
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_TRUE(Script::shown().front().text.contains(QStringLiteral("Rejeição 898")));
    // A payment type that hides its installments: no cobr and no payment,
    // with its rows or without them.
    tipoSemParcelas();
    const QString escondeParcelas = QStringLiteral("update MOV_NF_COMERCIO set ID_TP_PAGTO = -902 where ID_NF_COMERCIO = 1000");
    for (const QStringList& s : {QStringList{escondeParcelas}, QStringList{escondeParcelas, parcela(1, "42/1", hoje.addDays(30), hoje, -902)}}) {
        const QString xml = caso(s);
        EXPECT_TRUE(grupo(xml, QStringLiteral("cobr")).isNull()) << s.size();
        EXPECT_EQ(grupo(xml, QStringLiteral("pag")), QStringLiteral("detPag[tPag=90 vPag=0.00]")) << s.size();
    }
    // A payment type without its NF-e code refuses, naming the installment.
    EXPECT_TRUE(caso({parcela(1, "42/1", hoje.addDays(3), hoje, -900)}).isEmpty());
    EXPECT_TRUE(recusa_.contains(QStringLiteral("parcela 42/1"))) << recusa_.toStdString();
}

TEST_F(GruposNFe, ClosingGroups)
{
    // The marketplace intermediary with the option -450 only.
    const QString intermediador = QStringLiteral("update TAB_NAT_OPERACAO set ID_INDIC_PRES_COMPRADOR = -290, ID_INDIC_INTERMEDIADOR = %1,"
                                                 " NO_CNPJ_INTERMEDIADOR = '11444777000161', NM_USUARIO_INTERMEDIADOR = 'loja' where ID_NAT_OPERACAO = 10");
    EXPECT_EQ(grupo(caso({intermediador.arg(-450)}), QStringLiteral("infIntermed")), QStringLiteral("CNPJ=11444777000161 idCadIntTran=loja"));
    EXPECT_TRUE(grupo(caso({intermediador.arg(-449)}), QStringLiteral("infIntermed")).isNull());
    // Texts cut and cleaned.
    const QString textos = caso({"update MOV_NF_COMERCIO set TX_MSG_FISCO = 'Isenção'||ascii_char(13)||ascii_char(10)||'art. 5',"
                                 " TX_INFORMACAO_IMPRESSAO = 'Pedido nº 7' where ID_NF_COMERCIO = 1000"});
    EXPECT_EQ(grupo(textos, QStringLiteral("infAdic")), QStringLiteral("infAdFisco=Isencao art. 5 infCpl=Pedido no 7"));
    // The legend's closing mark is the prints' own; "§" is kept.
    const struct {
        const char* fisco;
        const char* esperado;
    } legendas[] = {
        {"Legenda C.F.: A=7318.15.00; B=7318.16.00; ,#", "infAdFisco=Legenda C.F.: A=7318.15.00; B=7318.16.00"},
        {"Conforme art. 5, § 2; Legenda C.F.: A=7318.15.00; ,# Obs: saldo",
         "infAdFisco=Conforme art. 5, § 2; Legenda C.F.: A=7318.15.00; Obs: saldo"},
    };
    for (const auto& l : legendas)
        EXPECT_EQ(grupo(caso({QStringLiteral("update MOV_NF_COMERCIO set TX_MSG_FISCO = '%1', TX_INFORMACAO_IMPRESSAO = null"
                                             " where ID_NF_COMERCIO = 1000")
                                  .arg(QString::fromUtf8(l.fisco))}),
                        QStringLiteral("infAdic")),
                  QString::fromUtf8(l.esperado));
    // The technician group only when set; the tokens stored encrypted.
    EXPECT_TRUE(grupo(caso({}), QStringLiteral("infRespTec")).isNull());
    const QString tecnico = QStringLiteral("update TAB_PARAMETRO set NO_CNPJ_RESP_TEC = '11222333000181', NM_CONTATO_RESP_TEC = 'Suporte',"
                                           " DS_EMAIL_RESP_TEC = 'suporte@exemplo.com.br', NO_FONE_RESP_TEC = '4130000000',"
                                           " DS_CSRT_PRODUCAO = '%1', DS_CSRT_HOMOLOGACAO = '%2'")
                                .arg(shared::cifraSegredo(QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO")),
                                     shared::cifraSegredo(QStringLiteral("H8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO")));
    const QString chave = QStringLiteral("41260311222333000181550010000000421000000078");
    EXPECT_EQ(grupo(caso({tecnico}), QStringLiteral("infRespTec")),
              QStringLiteral("CNPJ=11222333000181 xContato=Suporte email=suporte@exemplo.com.br fone=4130000000 idCSRT=01 hashCSRT=")
                  + exchange::HashCSRT(QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"), chave));
    EXPECT_TRUE(grupo(caso({tecnico, "update MOV_NFE set ID_AMBIENTE_NFE = -263 where ID_NF_COMERCIO = 1000"}, NFeVisualizacao),
                      QStringLiteral("infRespTec"))
                    .contains(QStringLiteral("idCSRT=02 hashCSRT=")
                              + exchange::HashCSRT(QStringLiteral("H8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"), chave)));
    EXPECT_FALSE(grupo(caso({tecnico, "update TAB_PARAMETRO set DS_CSRT_PRODUCAO = null"}), QStringLiteral("infRespTec")).contains(QStringLiteral("idCSRT")));
    // An export without a shipping place refuses.
    EXPECT_TRUE(caso({"update TAB_NAT_OPERACAO set CD_CFOP = '7101' where ID_NAT_OPERACAO = 10",
                      "insert into TAB_UNID_MEDIDA (ID_UNID_MEDIDA, CD_UNID_MEDIDA, DS_UNID_MEDIDA) values (90001, 'KG', 'QUILO')",
                      "update CAD_PRODUTO set ID_UNID_TRIB = 90001, VL_FATOR_UNID_TRIB = 1 where ID_PRODUTO = 300",
                      "update CAD_END_PESSOA set ID_CIDADE = 3 where ID_END_PESSOA = 201"})
                    .isEmpty());
    EXPECT_EQ(recusa_, QStringLiteral("Informe o local de embarque da exportação."));
}

TEST(HashCSRT, KnownValue)
{
    EXPECT_EQ(exchange::HashCSRT(QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"),
                                 QStringLiteral("41180678393592000146558900000006041028190697")),
              QStringLiteral("aWv6LeEM4X6u4+qBI2OYZ8grigw="));
}

TEST_F(GruposNFe, LogAndPauseAfterWriting)
{
    ASSERT_FALSE(caso({}).isEmpty());
    EXPECT_EQ(logs_, QStringList{QStringLiteral("Gerada a solicitação para emissão da NF-e")});
    EXPECT_EQ(pausas_, 3000);
    ASSERT_FALSE(caso({}, NFeVisualizacao).isEmpty());
    EXPECT_EQ(logs_.size(), 2);
    EXPECT_EQ(pausas_, 3000);
}

// One request per kind, checked against the NF-e schema (ds:Signature made
// optional in a copy) and answered by the test transmitter.
TEST_F(GruposNFe, CompleteRequestsValidateAgainstTheSchema)
{
    const QString xsd = esquemaNFeSemAssinatura(pasta_ + QStringLiteral("/xsd"));
    tipoSemParcelas();
    sql({"insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, ID_GRUPO_SERVICO, DS_UNIDADE, CD_SERVICO_NFE)"
         " values (1, 'S1', 'Montagem', 'Montagem', 1, '', '1401')",
         "insert into TAB_UNID_MEDIDA (ID_UNID_MEDIDA, CD_UNID_MEDIDA, DS_UNID_MEDIDA) values (90001, 'KG', 'QUILO')",
         "update CAD_PRODUTO set ID_UNID_TRIB = 90001, VL_FATOR_UNID_TRIB = 1, ID_FABRICA = 400 where ID_PRODUTO = 300",
         "update MOV_NF_COMERCIO set ID_TRANSPORTADORA = 400, ID_TP_FRETE = 1, NO_VOLUMES = 1 where ID_NF_COMERCIO = 1000",
         "update TAB_PARAMETRO set NO_CNPJ_RESP_TEC = '11222333000181', NM_CONTATO_RESP_TEC = 'Suporte',"
         " DS_EMAIL_RESP_TEC = 'suporte@exemplo.com.br', NO_FONE_RESP_TEC = '4130000000', DS_CSRT_PRODUCAO = 'G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO'",
         "insert into TAB_REGRA_ICMS (ID_REGRA_ICMS, DS_REGRA_ICMS, ID_TRIBUT_ICMS, PO_ALIQ_ICMS, PO_REDUCAO_ICMS, PO_VAL_AGREGADO, PO_ALIQ_ICMS_ST, PO_REDUCAO_ICMS_ST)"
         " values (77, 'ST', 1, 12, 0, 35, 18, 0)"});
    const QString ibs = QStringLiteral(
        "insert into MOV_NF_COMERCIO_IBS_CBS (ID_NF_COMERCIO_ITEM, ID_CST_IBS_CBS, ID_CLASS_TRIB_IBS_CBS, VL_BC_IBS_CBS, PO_ALIQUOTA_IBS_UF,"
        " VL_IBS_UF, PO_ALIQUOTA_IBS_MUN, VL_IBS_MUN, PO_ALIQUOTA_CBS, VL_CBS, VL_ITEM) values (1001, 9000, 9100, 80.5, 0.1, 0.08, 0, 0, 0.9, 0.72, 101)");
    const struct {
        const char* nome;
        QStringList sql;
    } casos[] = {
        {"goods", {kItem.arg(QStringLiteral("CD_CST_IPI = '50', VL_BASE_IPI = 100, PO_ALIQ_IPI = 5, VL_IPI = 5, CD_CST_PIS = '01',"
                                             " VL_BC_PIS = 100, PO_PIS = 1.65, VL_PIS = 1.65, CD_CST_COFINS = '03', PO_COFINS = 0.1, VL_COFINS = 0.5"))}},
        {"services",
         {"insert into MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO_SERVICO, ID_NF_COMERCIO, ID_SERVICO, QT_SERVICO, VL_UNITARIO,"
          " VL_TOTAL_SERVICO) values (1, 1000, 1, 2, 50, 100)"}},
        {"ST CST 10", {kItem.arg(QStringLiteral("CD_SITUACAO_TRIBUTARIA = '010', VL_BASE_ICMS_SUBST = 50, PO_ICMS_SUBST = 12,"
                                                " VL_ICMS_SUBST = 6, PO_VAL_AGREGADO = 40, VL_FCPST = 1, VL_BCFCPST = 50, PO_FCPST = 2"))}},
        {"ST CSOSN 201", {"update CAD_PESSOA set ID_REGIME_TRIBUTARIO = -158 where ID_PESSOA = 100",
                          kItem.arg(QStringLiteral("CD_CSOSN = '201', ID_REGRA_ICMS = 77, VL_BASE_ICMS_SUBST = 50, VL_ICMS_SUBST = 3"))}},
        {"import",
         {"update TAB_NAT_OPERACAO set CD_CFOP = '3102' where ID_NAT_OPERACAO = 10",
          kItem.arg(QStringLiteral("CD_CFOP = '3102', VL_BC_IMPOSTO_IMPORTACAO = 100, VL_IMPOSTO_IMPORTACAO = 10")),
          "update MOV_NF_COMERCIO set ID_TP_MOV_ESTOQUE = 1, DS_DI = '123', DT_DI = '2026-03-01', NM_LOCAL_DESEMBARACO = 'Santos',"
          " SG_ESTADO_DESEMBARACO = 'SP', DT_DESEMBARACO = '2026-03-02', ID_VIA_TRANSP_IMP = -293, VL_AFRMM_IMP = 10,"
          " ID_INTERMEDIO_IMP = -305 where ID_NF_COMERCIO = 1000"}},
        {"exempt", {kItem.arg(QStringLiteral("CD_SITUACAO_TRIBUTARIA = '040', CD_CST_PIS = '07', CD_CST_COFINS = '07'"))}},
        {"export",
         {"update CAD_END_PESSOA set ID_CIDADE = 3 where ID_END_PESSOA = 201",
          "update TAB_NAT_OPERACAO set CD_CFOP = '7101' where ID_NAT_OPERACAO = 10",
          "update MOV_NF_COMERCIO set SG_ESTADO_EMBARQUE = 'PR', DS_LOCAL_EMBARQUE = 'Paranagua' where ID_NF_COMERCIO = 1000",
          kItem.arg(QStringLiteral("CD_SITUACAO_TRIBUTARIA = '041'"))}},
        {"complementary",
         {"delete from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = 1000",
          "update TAB_NAT_OPERACAO set ID_FINALIDADE_NFE = -265 where ID_NAT_OPERACAO = 10",
          "update MOV_NFE set ID_FINALIDADE_NFE = -265 where ID_NF_COMERCIO = 1000",
          "update MOV_NF_COMERCIO set CD_CHAVE_ACESSO_NFE = '41260311222333000181550010000000401000000014', VL_BASE_ICMS = 100,"
          " VL_ICMS = 19.5 where ID_NF_COMERCIO = 1000"}},
        {"government purchase",
         {"update MOV_NF_COMERCIO set ID_TP_ENTE_GOVERNAMENTAL = (select ID_OPCAO_TABELA from TAB_OPCAO_TABELA where"
          " ID_TABELA = 103 and CD_OPCAO_TABELA = '1'), PO_REDUCAO_ALIQ_ENTE_GOVERN = 10,"
          " ID_TP_OPERACAO_GOVERNAMENTAL = (select ID_OPCAO_TABELA from TAB_OPCAO_TABELA where ID_TABELA = 104"
          " and CD_OPCAO_TABELA = '1') where ID_NF_COMERCIO = 1000",
          ibs}},
        {"IBS/CBS", {ibs}},
        // A payment type that hides its installments: no payment.
        {"hidden installments", {"update MOV_NF_COMERCIO set ID_TP_PAGTO = -902 where ID_NF_COMERCIO = 1000"}},
        // A person recipient whose CPF is stored punctuated: its digits
        // under CPF.
        {"person recipient, punctuated CPF",
         {"update CAD_PESSOA set TP_PESSOA = 'F', NO_CNPJ_CPF = '529.982.247-25', NO_IE_RG = null,"
          " CT_CONTRIBUINTE_ICMS = 'N' where ID_PESSOA = 200"}},
    };
    testsupport::TestTransmitter transmissor(pasta_ + QStringLiteral("/"), pasta_ + QStringLiteral("/dados"));
    for (const auto& c : casos) {
        platform::db::exec(shared::mainConnection().IBTransaction, QStringLiteral("savepoint caso_esquema"));
        sql(c.sql);
        const QString xml = emite();
        platform::db::exec(shared::mainConnection().IBTransaction, QStringLiteral("rollback to savepoint caso_esquema"));
        ASSERT_FALSE(xml.isEmpty()) << c.nome << ": " << recusa_.toStdString();
        const QStringList f = QDir(envio()).entryList({QStringLiteral("*-nfe.xml")});
        ASSERT_EQ(f.size(), 1) << c.nome;
        const auto erro = testsupport::validaEsquema(QDir(envio()).filePath(f.first()), xsd);
        EXPECT_EQ(erro.value_or(QString()), QString()) << c.nome;
        if (QByteArray(c.nome).startsWith("person"))
            EXPECT_EQ(grupo(xml, QStringLiteral("dest")).section(QLatin1Char(' '), 0, 0), QStringLiteral("CPF=52998224725"));
        EXPECT_EQ(transmissor.processa(), 1) << c.nome;
        QDir(envio()).removeRecursively();
    }
    // A document with a wrong check digit or of another length: refused
    // naming the person, no file.
    for (const char* documento : {"529.982.247-26", "1144477700016"}) {
        const QString xml = caso({QStringLiteral("update CAD_PESSOA set NO_CNPJ_CPF = '%1' where ID_PESSOA = 200").arg(QLatin1String(documento))});
        EXPECT_TRUE(xml.isEmpty()) << documento;
        EXPECT_TRUE(recusa_.startsWith(QStringLiteral("O CPF ou CNPJ de Cliente Ltda (\"%1\")").arg(QLatin1String(documento))))
            << recusa_.toStdString();
        EXPECT_TRUE(QDir(envio()).entryList({QStringLiteral("*-nfe.xml")}).isEmpty()) << documento;
    }
}

}  // namespace

namespace {

TEST_F(GruposNFe, IpiFrameworkAndPaymentChecks)
{
    auto& tr = shared::mainConnection().IBTransaction;
    const struct {
        const char* cst;
        const char* enq;
        bool aceito;
    } casos[] = {{"50", "999", true}, {"50", "101", false}, {"02", "300", false}, {"02", "301", true},
                 {"04", "", false},   {"54", "099", true},  {"05", "150", true}, {"", "777", true}, {"50", "", true}};
    for (const auto& c : casos) {
        sql(kItem.arg(QStringLiteral("CD_CST_IPI = '%1', CD_ENQUADRAMENTO_IPI = '%2'").arg(QLatin1String(c.cst), QLatin1String(c.enq))));
        Script::clearShown();
        bool recusado = false;
        try {
            fiscal::ValidarEnquadramentoIPI(tr, 1001, 3);
        } catch (const platform::SilentAbort&) {
            recusado = true;
        }
        EXPECT_EQ(recusado, !c.aceito) << c.cst << "/" << c.enq;
        if (recusado)
            EXPECT_TRUE(Script::shown().back().text.startsWith(QStringLiteral("No item 3, para IPI com"))) << c.cst;
    }
    sql(kItem.arg(QStringLiteral("CD_CST_IPI = '50', CD_ENQUADRAMENTO_IPI = '9A'")));
    Script::clearShown();
    EXPECT_THROW(fiscal::ValidarEnquadramentoIPI(tr, 1001, 3), platform::SilentAbort);
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("No item 3, o Código de Enquadramento do IPI deve ser um número"));

    // Payment forms: the installment's message wins over the document's.
    sql({"insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO) values (-901, 'Permuta')",
         "update MOV_NF_COMERCIO set ID_TP_PAGTO = -901 where ID_NF_COMERCIO = 1000",
         "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_NF_COMERCIO, NO_DOCUMENTO, DT_VENCTO, DT_EMISSAO, VL_DOCUMENTO, ID_TP_PAGTO,"
         " ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, ID_SITUACAO_COBRANCA) values (1, 1000, '42/1', '2026-04-10',"
         " '2026-03-10', 100, -901, 200, 100, 1, 1, 1)"});
    Script::clearShown();
    EXPECT_THROW(fiscal::ValidarFormaPagtoNFe(tr, 1000), platform::SilentAbort);
    EXPECT_EQ(Script::shown().back().text,
              QStringLiteral("Faltou informar a Forma de Pagto p/ NFe para a parcela 42/1, cadastrado na Tabela de Formas de Pagamento"));
    sql("delete from MOV_FINANCEIRO where ID_FINANCEIRO = 1");
    Script::clearShown();
    EXPECT_THROW(fiscal::ValidarFormaPagtoNFe(tr, 1000), platform::SilentAbort);
    EXPECT_TRUE(Script::shown().back().text.startsWith(QStringLiteral("Faltou informar a Forma de Pagto p/ NFe do documento")));
    // No payment form at all (a captured duplicate whose XML form has none
    // of ours): what is missing is the form, chosen on "5.Pagamentos".
    sql("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_NF_COMERCIO, NO_DOCUMENTO, DT_VENCTO, DT_EMISSAO, VL_DOCUMENTO, ID_TP_PAGTO,"
        " ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, ID_SITUACAO_COBRANCA) values (1, 1000, '42/1', '2026-04-10',"
        " '2026-03-10', 100, 0, 200, 100, 1, 1, 1)");
    Script::clearShown();
    EXPECT_THROW(fiscal::ValidarFormaPagtoNFe(tr, 1000), platform::SilentAbort);
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Faltou informar a Forma de Pagto da parcela 42/1: escolha-a na parcela, na"
                                                          " aba \"5.Pagamentos\" do documento, e salve a parcela."));
    sql({"delete from MOV_FINANCEIRO where ID_FINANCEIRO = 1", "update MOV_NF_COMERCIO set ID_TP_PAGTO = null where ID_NF_COMERCIO = 1000"});
    Script::clearShown();
    EXPECT_THROW(fiscal::ValidarFormaPagtoNFe(tr, 1000), platform::SilentAbort);
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Faltou informar a Forma de Pagto do documento, na aba \"5.Pagamentos\"."));
}

}  // namespace

namespace {

// A copy of a schema folder whose first required ds:Signature of `arquivo`
// is made optional (the transmitter signs what the system writes).
QString esquemaEventoSemAssinatura(const QString& origemNome, const QString& arquivo, const QString& raiz, const QString& pasta)
{
    const QDir origem(testsupport::caminhoFonte("/../shared/xsd/") + origemNome);
    if (!origem.exists())
        return {};
    QDir().mkpath(pasta);
    for (const QString& f : origem.entryList({QStringLiteral("*.xsd")})) {
        QFile in(origem.filePath(f));
        in.open(QIODevice::ReadOnly);
        QByteArray texto = in.readAll();
        if (f == arquivo) {
            const QByteArray obrigatoria = "<xs:element ref=\"ds:Signature\"/>";
            texto.replace(texto.indexOf(obrigatoria), obrigatoria.size(), "<xs:element ref=\"ds:Signature\" minOccurs=\"0\"/>");
        }
        QFile out(QDir(pasta).filePath(f));
        out.open(QIODevice::WriteOnly);
        out.write(texto);
    }
    return QDir(pasta).filePath(raiz);
}

// The NF-e of operation 1000 authorised; the answer monitor on; the
// parameters in normal emission.
class EventosNFe : public GruposNFe {
protected:
    void SetUp() override
    {
        GruposNFe::SetUp();
        sql({"update MOV_NFE set NO_PROTOCOLO_NFE = '141260000000001' where ID_NF_COMERCIO = 1000",
             "update TAB_PARAMETRO set ID_FORMA_EMISSAO_NFE = -255"});
        // The transmitter's own folders.
        for (const char* p : {"Envio", "Retorno"})
            QDir().mkpath(pasta_ + QStringLiteral("/11222333000181/") + QLatin1String(p));
        exchange::IniciaMonitorRetornosNFe();
    }
    void TearDown() override
    {
        exchange::ParaMonitorRetornosNFe();
        GruposNFe::TearDown();
    }
    QString tenta(const std::function<QString()>& f)
    {
        Script::clearShown();
        recusa_.clear();
        try {
            return f();
        } catch (const platform::SilentAbort&) {
            recusa_ = Script::shown().empty() ? QStringLiteral("<silent>") : Script::shown().back().text;
        }
        return {};
    }
    static int linhas(const char* tabela)
    {
        return platform::db::scalarOr<int>(shared::mainConnection().IBTransaction,
                                           QStringLiteral("select count(*) from %1").arg(QLatin1String(tabela)), {}, 0);
    }
};

const QString kChave44 = QStringLiteral("41260311222333000181550010000000421000000078");

TEST_F(EventosNFe, CorrectionLetterSequenceFileAndRow)
{
    const QString xsd = esquemaEventoSemAssinatura(QStringLiteral("nfe_evento_cce-v1_0"), QStringLiteral("leiauteCCe_v1.00.xsd"),
                                                   QStringLiteral("envCCe_v1.00.xsd"), pasta_ + QStringLiteral("/xsd-cce"));
    exchange::CartaCorrecao c = exchange::CarregarCartaCorrecao(1000);
    EXPECT_EQ(c.chave, kChave44);
    EXPECT_EQ(c.sequencia, 1);
    const QString texto = QStringLiteral("Onde se lê \"caixa\", leia-se 'fardo' & <ação>");
    const QString arquivo = tenta([&] { return exchange::EnviarCartaCorrecao(1000, 1, texto); });
    ASSERT_FALSE(arquivo.isEmpty()) << recusa_.toStdString();
    EXPECT_TRUE(arquivo.endsWith(QStringLiteral("/Envio/") + kChave44 + QStringLiteral("-01-env-cce.xml")));
    const QString xml = lerArquivoGrupos(arquivo);
    EXPECT_TRUE(xml.contains(QStringLiteral("Id=\"ID110110") + kChave44 + QStringLiteral("01\"")));
    EXPECT_EQ(valorGrupos(xml, QStringLiteral("nSeqEvento")), QStringLiteral("1"));
    // The letter says what was typed: its accents kept (the layout takes
    // them), quotes and markup escaped, not blanked.
    EXPECT_TRUE(xml.contains(QStringLiteral("<xCorrecao>Onde se lê &quot;caixa&quot;, leia-se 'fardo' &amp; &lt;ação&gt;</xCorrecao>")))
        << xml.toStdString();
    EXPECT_EQ(testsupport::validaEsquema(arquivo, xsd).value_or(QString()), QString());
    // The text is stored as typed, quotes and all.
    EXPECT_EQ(platform::db::scalarOr<QString>(shared::mainConnection().IBTransaction,
                                              QStringLiteral("select ds_correcao from mov_nfe_correcao where id_nf_comercio = 1000"), {}, QString()),
              texto);

    // Rejected (no protocol): offered again under 1, and the same row updated.
    sql("update MOV_NFE_CORRECAO set CD_ST_CORRECAO = '573', DS_MOTIVO = 'Rejeicao' where ID_NF_COMERCIO = 1000");
    c = exchange::CarregarCartaCorrecao(1000);
    EXPECT_EQ(c.sequencia, 1);
    EXPECT_EQ(c.texto, texto);
    ASSERT_FALSE(tenta([&] { return exchange::EnviarCartaCorrecao(1000, 1, texto + QStringLiteral(" e mais")); }).isEmpty());
    EXPECT_EQ(linhas("MOV_NFE_CORRECAO"), 1);

    // Registered: the next letter is 2.
    sql("update MOV_NFE_CORRECAO set CD_ST_CORRECAO = '135', NO_PROTOCOLO = '141260000000009', DH_AUTORIZACAO = '2026-03-12 10:00:00'"
        " where ID_NF_COMERCIO = 1000");
    EXPECT_EQ(exchange::AbrirStatusCarta(1000, 1).situacao, QStringLiteral("135"));
    EXPECT_TRUE(tenta([&] { return exchange::EnviarCartaCorrecao(1000, 1, texto); }).isEmpty());
    EXPECT_EQ(recusa_, QStringLiteral("Esta carta de correção já foi autorizada e não poderá ser reenviada."));
    c = exchange::CarregarCartaCorrecao(1000);
    EXPECT_EQ(c.sequencia, 2);
    // A letter of several lines keeps its lines apart.
    const QString segunda = tenta([&] { return exchange::EnviarCartaCorrecao(1000, 2, QStringLiteral("linha um da carta\nlinha dois")); });
    ASSERT_FALSE(segunda.isEmpty()) << recusa_.toStdString();
    const QString xml2 = lerArquivoGrupos(segunda);
    EXPECT_EQ(valorGrupos(xml2, QStringLiteral("xCorrecao")), QStringLiteral("linha um da carta;linha dois"));
    EXPECT_TRUE(xml2.contains(QStringLiteral("Id=\"ID110110") + kChave44 + QStringLiteral("02\"")));
    EXPECT_EQ(valorGrupos(xml2, QStringLiteral("nSeqEvento")), QStringLiteral("2"));
    EXPECT_EQ(linhas("MOV_NFE_CORRECAO"), 2);
}

TEST_F(EventosNFe, CorrectionLetterRefusalsWriteNothing)
{
    sql("delete from MOV_NFE_CORRECAO");
    const struct {
        QString texto;
        const char* recusa;
    } casos[] = {{QString(14, QLatin1Char('x')), "A Correção deve ter no mínimo 15 caractéres."},
                 {QString(1001, QLatin1Char('x')), "A Correção deve ter no máximo 1000 caracteres."}};
    for (const auto& c : casos) {
        EXPECT_TRUE(tenta([&] { return exchange::EnviarCartaCorrecao(1000, 1, c.texto); }).isEmpty());
        EXPECT_EQ(recusa_, QString::fromUtf8(c.recusa));
    }
    sql("update TAB_PARAMETRO set ID_FORMA_EMISSAO_NFE = (select first 1 ID_OPCAO_TABELA from TAB_OPCAO_TABELA where ID_TABELA = 41"
        " and CD_OPCAO_TABELA = '6')");
    EXPECT_TRUE(tenta([&] { return exchange::EnviarCartaCorrecao(1000, 1, QString(20, QLatin1Char('x'))); }).isEmpty());
    EXPECT_TRUE(recusa_.startsWith(QStringLiteral("Só é permitido fazer Carta de Correção")));
    // The monitor off: nothing sent, nothing recorded.
    sql("update TAB_PARAMETRO set ID_FORMA_EMISSAO_NFE = -255");
    exchange::ParaMonitorRetornosNFe();
    EXPECT_TRUE(tenta([&] { return exchange::EnviarCartaCorrecao(1000, 1, QString(20, QLatin1Char('x'))); }).isEmpty());
    EXPECT_EQ(linhas("MOV_NFE_CORRECAO"), 0);
    EXPECT_TRUE(QDir(envio()).entryList({QStringLiteral("*-env-cce.xml")}).isEmpty());
}

TEST_F(EventosNFe, NumberVoiding)
{
    const QString xsd = esquemaEventoSemAssinatura(QStringLiteral("nfe-v4_0"), QStringLiteral("leiauteInutNFe_v4.00.xsd"),
                                                   QStringLiteral("inutNFe_v4.00.xsd"), pasta_ + QStringLiteral("/xsd-inut"));
    EXPECT_EQ(exchange::IdentificadorInutilizacao(QStringLiteral("41"), 2025, QStringLiteral("11222333000181"), 1, 10, 12),
              QStringLiteral("41251122233300018155001000000010000000012"));
    EXPECT_EQ(exchange::TamanhoFaixaInutilizacao(120, 120), QString());
    EXPECT_EQ(exchange::TamanhoFaixaInutilizacao(10, 12), QStringLiteral("( A faixa de numeração contém 3 números )"));
    const struct {
        const char* id;
        QVariant resposta;
        const char* protocolo;
        const char* situacao;
    } estados[] = {{"", QVariant(), "", "NOVA"},           {"41", QVariant(), "", "PENDENTE"},   {"41", 102, "1", "AUTORIZADA"},
                   {"41", 563, "141", "AUTORIZADA"},       {"41", 563, "", "REJEITADA"},         {"41", 206, "", "REJEITADA"}};
    for (const auto& e : estados)
        EXPECT_EQ(exchange::SituacaoInutilizacao(QLatin1String(e.id), e.resposta, QLatin1String(e.protocolo)), QLatin1String(e.situacao))
            << e.situacao;

    sql("insert into MOV_NFE_INUTIL (ID_NFE_INUTIL, ID_EMPRESA, ID_AMBIENTE_NFE, DT_INUTIL, NO_SERIE_NFE, NO_NFE_INICIAL, NO_NFE_FINAL,"
        " DS_MOTIVO_INUTIL) values (5, 100, -262, '2025-06-01', 1, 10, 12, 'Falha que pulou a numeração')");
    // The monitor off: the identifier is not stored and nothing is written.
    exchange::ParaMonitorRetornosNFe();
    EXPECT_TRUE(tenta([] { return exchange::SolicitarInutilizacaoNFe(5); }).isEmpty());
    EXPECT_EQ(linhas("MOV_NFE_INUTIL where CD_IDENTIFICADOR is not null"), 0);
    exchange::IniciaMonitorRetornosNFe();
    const QString arquivo = tenta([] { return exchange::SolicitarInutilizacaoNFe(5); });
    ASSERT_FALSE(arquivo.isEmpty()) << recusa_.toStdString();
    EXPECT_TRUE(arquivo.endsWith(QStringLiteral("/Envio/41251122233300018155001000000010000000012-ped-inu.xml")));
    const QString xml = lerArquivoGrupos(arquivo);
    EXPECT_EQ(valorGrupos(xml, QStringLiteral("serie")), QStringLiteral("1"));
    EXPECT_EQ(valorGrupos(xml, QStringLiteral("nNFIni")), QStringLiteral("10"));
    EXPECT_EQ(valorGrupos(xml, QStringLiteral("nNFFin")), QStringLiteral("12"));
    EXPECT_EQ(valorGrupos(xml, QStringLiteral("xJust")), QStringLiteral("Falha que pulou a numeracao"));
    EXPECT_EQ(testsupport::validaEsquema(arquivo, xsd).value_or(QString()), QString());
    EXPECT_EQ(platform::db::scalarOr<QString>(shared::mainConnection().IBTransaction,
                                              QStringLiteral("select CD_IDENTIFICADOR from MOV_NFE_INUTIL where ID_NFE_INUTIL = 5"), {}, QString()),
              QStringLiteral("41251122233300018155001000000010000000012"));
}

}  // namespace

#include "../commercial/Fixtures.h"

#include "exchange/UnCapturaCTe.h"
#include "fiscal/UnTextoXML.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "support/Esquemas.h"
#include "support/Referencias.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace exchange;

namespace {

const QString kFixturesCTe = testsupport::caminhoFonte("/tests/exchange/fixtures/cte/");
const QString kXsdCTe = testsupport::caminhoFonte("/../shared/xsd/cte-v4_0/procCTe_v4.00.xsd");

QByteArray fixtureCTe(const char* nome)
{
    QFile f(kFixturesCTe + QString::fromLatin1(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return f.readAll();
}

QString chaveCTe(const QByteArray& xml)
{
    const int i = xml.indexOf("Id=\"CTe") + 7;
    return QString::fromLatin1(xml.mid(i, 44));
}

QByteArray troca(QByteArray xml, const QByteArray& de, const QByteArray& para) { return xml.replace(de, para); }

// The part of the text from `inicio` up to the end of `fim`, removed.
QByteArray semTrecho(QByteArray xml, const QByteArray& inicio, const QByteArray& fim)
{
    const int i = xml.indexOf(inicio);
    const int j = xml.indexOf(fim, i) + fim.size();
    return xml.remove(i, j - i);
}

// The key made again with another piece at that place of the 43 digits
// (the check digit recomputed), everywhere the file carries it.
QByteArray novaChave(QByteArray xml, int posicao, const QString& peca)
{
    const QString antiga = chaveCTe(xml);
    QString nova = antiga.left(43);
    nova.replace(posicao, peca.size(), peca);
    nova += QString::number(CalcularDigitoChaveAcesso(nova));
    xml.replace(antiga.toLatin1(), nova.toLatin1());
    xml.replace("<cDV>" + antiga.right(1).toLatin1() + "</cDV>", "<cDV>" + nova.right(1).toLatin1() + "</cDV>");
    return xml;
}

// The carrier's CNPJ changed in emit and in the key.
QByteArray comTransportadora(const QByteArray& xml, const char* cnpj)
{
    return novaChave(troca(xml, "<CNPJ>33444555000172</CNPJ>", QByteArray("<CNPJ>") + cnpj + "</CNPJ>"), 6, QString::fromLatin1(cnpj));
}

// Runs xmllint on the text; empty when it validates.
std::optional<QString> validaCTe(const QByteArray& xml, const QString& pasta)
{
    const QString arquivo = QDir(pasta).filePath(QStringLiteral("valida.xml"));
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(xml) < 0)
        return QStringLiteral("cannot write ") + arquivo;
    f.close();
    return testsupport::validaEsquema(arquivo, kXsdCTe);
}

// Our company 7001 (CNPJ 11222333000181), the client 7002 (CPF
// 52998224725), the carrier 7003 (CNPJ 33444555000172, flagged), the
// supplier 7004 (CNPJ 11444777000161) and 7006 (CNPJ 55666777000188, no
// company, no carrier). Model-57 types: 861 CFOP 6353 and 862 CFOP 2352
// (transport services), 863 CFOP 5353 (not a service). Operations: our
// sales 7501 and 7502 (NF-e of the shipment fixture, in mov_nfe), 7503 our
// paper NF 903 to the client, the supplier's paper NF 4567 as purchase 7504.
class CapturaCTeSuite : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        fixtures::sql({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NO_CNPJ_CPF, CT_EMPRESA) values (7001, '7001', "
            "'Ferragens Primeira Ltda', '11222333000181', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NO_CNPJ_CPF) values (7002, '7002', 'Joao da Silva', '52998224725')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NO_CNPJ_CPF, CT_TRANSPORT) values (7003, '7003', "
            "'Transportes Rapidos Ltda', '33444555000172', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NO_CNPJ_CPF, CT_FORNECEDOR) values (7004, '7004', "
            "'Distribuidora de Parafusos Ltda', '11444777000161', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NO_CNPJ_CPF) values (7006, '7006', 'Comercio Terceiro Ltda', "
            "'55666777000188')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, CD_CFOP, ST_ATIVA, "
            "ID_MODELO_DOC_FISCAL, ST_SERVICO_TRANSPORTE) values (861, 2, 'FS', 'Frete Saida', '6353', 'S', 57, 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, CD_CFOP, ST_ATIVA, "
            "ID_MODELO_DOC_FISCAL, ST_SERVICO_TRANSPORTE) values (862, 1, 'FE', 'Frete Entrada', '2352', 'S', 57, 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, CD_CFOP, ST_ATIVA, "
            "ID_MODELO_DOC_FISCAL, ST_SERVICO_TRANSPORTE) values (863, 2, 'OU', 'Outra', '5353', 'S', 57, 'N')",
            // the same CFOP under another model is not a freight type
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, CD_CFOP, ST_ATIVA, "
            "ID_MODELO_DOC_FISCAL, ST_SERVICO_TRANSPORTE) values (864, 2, 'VD', 'Venda', '6351', 'S', 55, 'S')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, "
            "NR_NOTA_FISCAL, DS_SERIE_NF, VL_TOTAL_NF) values (7501, 7001, 864, 7002, 3, '2025-03-09', 901, '1', 1000)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, "
            "NR_NOTA_FISCAL, DS_SERIE_NF, VL_TOTAL_NF) values (7502, 7001, 864, 7002, 3, '2025-03-09', 902, '1', 2000)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, "
            "NR_NOTA_FISCAL, DS_SERIE_NF, VL_TOTAL_NF) values (7503, 7001, 864, 7002, 3, '2025-03-09', 903, '1', 300)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, "
            "NR_NOTA_FISCAL, DS_SERIE_NF, VL_TOTAL_NF, CD_CHAVE_ACESSO_NFE) values (7504, 7001, 862, 7004, 1, '2025-03-08', 4567, '1', "
            "980.5, '41250311444777000161550010000045671444444443')",
            "insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, CD_CHAVE_ACESSO_NFE) values (7601, 7501, "
            "'NFe35250311222333000181550010000009011111111118')",
            "insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, CD_CHAVE_ACESSO_NFE) values (7602, 7502, "
            "'NFe35250311222333000181550010000009021222222225')",
        });
        fixtures::commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        fixtures::limpa({"MOV_C_TRANSPORTE"});
        fixtures::sql({"update MOV_NF_COMERCIO set ID_C_TRANSPORTE = null where ID_NF_COMERCIO between 7500 and 7599",
                       // a new installation: the freight bills' generator has drawn nothing
                       "alter sequence GEN_MOV_C_TRANSPORTE_ID restart with 0"});
        fixtures::commit();
        pasta = testsupport::workFolder(QStringLiteral("captura-cte"));
        QDir(pasta).removeRecursively();
        QDir().mkpath(pasta);
        shared::clearSettingValues();
    }
    void TearDown() override
    {
        shared::clearSettingValues();
        DatabaseSuite::TearDown();
    }

    void poe(const QString& nome, const QByteArray& conteudo)
    {
        QFile f(QDir(pasta).filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    ResumoCaptura roda() { return CapturaCTe(pasta).executa(); }
    // The message file without its leading and trailing blanks.
    QString mensagens(const char* subpasta, const QString& xml) const
    {
        QFile f(QDir(pasta).filePath(QString::fromLatin1(subpasta) + QLatin1Char('/') + xml.left(xml.size() - 3) + "txt"));
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("<sem arquivo>");
        return QString::fromUtf8(f.readAll()).trimmed();
    }
    bool em(const char* subpasta, const QString& xml) const
    {
        return QFileInfo::exists(QDir(pasta).filePath(QString::fromLatin1(subpasta) + QLatin1Char('/') + xml));
    }
    static QString conhecimentos(const char* colunas)
    {
        return fixtures::linhas(QStringLiteral("select %1 from mov_c_transporte order by id_c_transporte").arg(QString::fromLatin1(colunas)));
    }
    static QString vinculos()
    {
        return fixtures::linhas(QStringLiteral("select id_nf_comercio, coalesce(id_c_transporte, 0) from mov_nf_comercio "
                                               "where id_nf_comercio between 7500 and 7599 order by id_nf_comercio"));
    }

    QString pasta;
};

TEST_F(CapturaCTeSuite, FixturesValidateAgainstTheSchema)
{
    for (const char* arquivo : {"cte-envio.xml", "cte-recebo.xml"}) {
        SCOPED_TRACE(arquivo);
        const auto r = validaCTe(fixtureCTe(arquivo), pasta);
        ASSERT_TRUE(r.has_value()) << "xmllint or the schema is missing";
        EXPECT_EQ(*r, QString());
    }
}

// A shipment and a receipt, with every column the capture writes.
TEST_F(CapturaCTeSuite, AShipmentAndAReceiptBecomeFreightBills)
{
    poe(QStringLiteral("a-envio.xml"), fixtureCTe("cte-envio.xml"));
    poe(QStringLiteral("b-recebo.xml"), fixtureCTe("cte-recebo.xml"));
    const ResumoCaptura r = roda();
    EXPECT_EQ(r.arquivos, 2);
    EXPECT_EQ(r.capturados, 2);
    EXPECT_EQ(r.emErros, 0);
    for (const char* nome : {"a-envio.xml", "b-recebo.xml"}) {
        EXPECT_TRUE(em("Lidos", QString::fromLatin1(nome))) << nome;
        EXPECT_EQ(mensagens("Lidos", QString::fromLatin1(nome)), QStringLiteral("<sem arquivo>"));
    }
    // keys from the generator of a new installation: 1 and 2
    EXPECT_EQ(conhecimentos("id_c_transporte, no_chv_cte, id_tp_frete, id_empresa, id_remetente, id_destinatario, id_transportadora, "
                            "id_nat_operacao"),
              QStringLiteral("1|41250333444555000172570010000012341123456781|1|7001|7001|7002|7003|861 / "
                             "2|41250333444555000172570010000056781876543210|2|7001|7004|7001|7003|862"));
    EXPECT_EQ(conhecimentos("ds_serie_ct, no_ct, dt_emissao, substring(cast(hr_emissao as varchar(13)) from 1 for 8), "
                            "iif(dt_inclusao = current_date, 'hoje', dt_inclusao), iif(dt_aquisicao_prestacao = current_date, 'hoje', "
                            "dt_aquisicao_prestacao)"),
              QStringLiteral("1|1234|10/03/2025|14:30:15|hoje|hoje / 1|5678|11/03/2025|08:05:09|hoje|hoje"));
    EXPECT_EQ(conhecimentos("vl_servico, vl_liq_frete, vl_produto, ds_natureza_produto, cd_cst_icms, vl_bc_icms, po_aliq_icms, vl_icms"),
              QStringLiteral("150|150|4250|FERRAGENS|000|150|12|18 / 85,4|85,4|980,5|PARAFUSOS E PORCAS|020|68,32|12|8,2"));
    EXPECT_EQ(conhecimentos("tx_observacao, st_frete_pago, st_redespacho_pago, id_motorista, dt_vencto, no_repeticao_chv_cte"),
              QStringLiteral("Documento emitido em ambiente de testes|N|N|null|null|null / null|N|N|null|null|null"));
    // the shipment's two NF-e and the receipt's paper NF
    EXPECT_EQ(vinculos(), QStringLiteral("7501|1 / 7502|1 / 7503|0 / 7504|2"));
}

// The key comes from the generator wherever it stands, never from the
// largest key.
TEST_F(CapturaCTeSuite, TheKeyComesFromTheGenerator)
{
    fixtures::sql({"insert into MOV_C_TRANSPORTE (ID_C_TRANSPORTE, NO_CHV_CTE, DT_INCLUSAO) values (100, null, '2025-01-01')",
                   "alter sequence GEN_MOV_C_TRANSPORTE_ID restart with 40"});
    fixtures::commit();
    poe(QStringLiteral("envio.xml"), fixtureCTe("cte-envio.xml"));
    EXPECT_EQ(roda().capturados, 1);
    EXPECT_EQ(fixtures::le(QStringLiteral("select id_c_transporte from mov_c_transporte where no_chv_cte is not null")), QStringLiteral("41"));
}

// A value the document does not carry is null, not zero.
TEST_F(CapturaCTeSuite, ValuesNotCarriedAreNull)
{
    const QByteArray semCarga = troca(fixtureCTe("cte-envio.xml"), "<vCarga>4250.00</vCarga>", "");
    const auto valido = validaCTe(semCarga, pasta);
    ASSERT_TRUE(valido.has_value()) << "xmllint or the schema is missing";
    EXPECT_EQ(*valido, QString());
    poe(QStringLiteral("sem-carga.xml"), semCarga);
    EXPECT_EQ(roda().capturados, 1) << mensagens("Erros", QStringLiteral("sem-carga.xml")).toStdString();
    EXPECT_EQ(conhecimentos("vl_produto, ds_natureza_produto, vl_servico"), QStringLiteral("null|FERRAGENS|150"));
}

// Each ICMS group of the layout, in a shipment (every variant checked
// against the schema too).
TEST_F(CapturaCTeSuite, IcmsGroups)
{
    const QByteArray envio = fixtureCTe("cte-envio.xml");
    const QByteArray icms00 = "<ICMS00>\n            <CST>00</CST>\n            <vBC>150.00</vBC>\n            <pICMS>12.00</pICMS>\n"
                              "            <vICMS>18.00</vICMS>\n          </ICMS00>";
    ASSERT_TRUE(envio.contains(icms00));
    struct Caso {
        const char* nome;
        const char* grupo;
        const char* esperado;  // cd_cst_icms, vl_bc_icms, po_aliq_icms, vl_icms
    };
    const Caso casos[] = {
        {"ICMS00", nullptr, "000|150|12|18"},
        {"ICMS20", "<ICMS20><CST>20</CST><pRedBC>20.00</pRedBC><vBC>120.00</vBC><pICMS>12.00</pICMS><vICMS>14.40</vICMS></ICMS20>",
         "020|120|12|14,4"},
        {"ICMS45 (CST 40)", "<ICMS45><CST>40</CST></ICMS45>", "040|0|0|0"},
        {"ICMS45 (CST 51)", "<ICMS45><CST>51</CST></ICMS45>", "051|0|0|0"},
        {"ICMS60",
         "<ICMS60><CST>60</CST><vBCSTRet>150.00</vBCSTRet><vICMSSTRet>18.00</vICMSSTRet><pICMSSTRet>12.00</pICMSSTRet></ICMS60>",
         "060|0|0|0"},
        {"ICMS90", "<ICMS90><CST>90</CST><pRedBC>10.00</pRedBC><vBC>135.00</vBC><pICMS>12.00</pICMS><vICMS>16.20</vICMS></ICMS90>",
         "090|135|12|16,2"},
        {"ICMSOutraUF",
         "<ICMSOutraUF><CST>90</CST><vBCOutraUF>150.00</vBCOutraUF><pICMSOutraUF>7.00</pICMSOutraUF><vICMSOutraUF>10.50</vICMSOutraUF>"
         "</ICMSOutraUF>",
         "090|0|0|0"},
        {"ICMSSN", "<ICMSSN><CST>90</CST><indSN>1</indSN></ICMSSN>", "090|0|0|0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QByteArray xml = c.grupo ? troca(envio, icms00, c.grupo) : envio;
        const auto valido = validaCTe(xml, pasta);
        ASSERT_TRUE(valido.has_value()) << "xmllint or the schema is missing";
        EXPECT_EQ(*valido, QString());
        fixtures::limpa({"MOV_C_TRANSPORTE"});
        fixtures::commit();
        poe(QStringLiteral("icms.xml"), xml);
        EXPECT_EQ(roda().capturados, 1) << mensagens("Erros", QStringLiteral("icms.xml")).toStdString();
        EXPECT_EQ(conhecimentos("cd_cst_icms, vl_bc_icms, po_aliq_icms, vl_icms"), QString::fromLatin1(c.esperado));
        QDir(pasta).removeRecursively();
        QDir().mkpath(pasta);
    }
}

// Every document the CT-e carried is linked; one not found rejects the
// file whole.
TEST_F(CapturaCTeSuite, CarriedDocumentsAreLinked)
{
    const QByteArray envio = fixtureCTe("cte-envio.xml");
    const QByteArray notaPapel = "<infNF><mod>01</mod><serie>1</serie><nDoc>903</nDoc><dEmi>2025-03-09</dEmi><vBC>0.00</vBC>"
                                 "<vICMS>0.00</vICMS><vBCST>0.00</vBCST><vST>0.00</vST><vProd>300.00</vProd><vNF>300.00</vNF>"
                                 "<nCFOP>6102</nCFOP></infNF>";
    // The 4.00 layout gives a CT-e either NF or NF-e; a file carrying both
    // (or an older layout's, under rem) is still read whole.
    const QByteArray ambos = troca(envio, "<infDoc>", "<infDoc>" + notaPapel);
    const QByteArray sobRem = troca(semTrecho(envio, "<infDoc>", "</infDoc>"), "</enderReme>", "</enderReme>" + notaPapel);
    const QString desconhecida = QStringLiteral("3525031122233300018155001000000999133333333") +
                                 QString::number(CalcularDigitoChaveAcesso(QStringLiteral("3525031122233300018155001000000999133333333")));
    const QByteArray semNFe = troca(envio, "35250311222333000181550010000009021222222225", desconhecida.toLatin1());
    // a receipt carrying the supplier's NF-e, captured as purchase 7504
    const QString doFornecedor = QStringLiteral("4125031144477700016155001000004567144444444")
                                 + QString::number(CalcularDigitoChaveAcesso(QStringLiteral("4125031144477700016155001000004567144444444")));
    QByteArray receboNFe = fixtureCTe("cte-recebo.xml");
    {
        const int i = receboNFe.indexOf("<infNF>");
        const int j = receboNFe.indexOf("</infNF>") + 8;
        receboNFe.replace(i, j - i, "<infNFe><chave>" + doFornecedor.toLatin1() + "</chave></infNFe>");
    }
    struct Caso {
        const char* nome;
        QByteArray xml;
        const char* vinculos;
        const char* mensagens;
    };
    const Caso casos[] = {
        {"two NF-e and a paper NF", ambos, "7501|1 / 7502|1 / 7503|1 / 7504|0", "<sem arquivo>"},
        {"a paper NF under rem", sobRem, "7501|0 / 7502|0 / 7503|1 / 7504|0", "<sem arquivo>"},
        {"a receipt's NF-e", receboNFe, "7501|0 / 7502|0 / 7503|0 / 7504|1", "<sem arquivo>"},
        {"an NF-e not in the system", semNFe, "7501|0 / 7502|0 / 7503|0 / 7504|0", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fixtures::limpa({"MOV_C_TRANSPORTE"});
        fixtures::sql({"update MOV_NF_COMERCIO set ID_C_TRANSPORTE = null where ID_NF_COMERCIO between 7500 and 7599",
                       "alter sequence GEN_MOV_C_TRANSPORTE_ID restart with 0"});
        fixtures::commit();
        QDir(pasta).removeRecursively();
        QDir().mkpath(pasta);
        poe(QStringLiteral("caso.xml"), c.xml);
        roda();
        EXPECT_EQ(vinculos(), QString::fromLatin1(c.vinculos));
        if (c.mensagens)
            EXPECT_EQ(mensagens("Lidos", QStringLiteral("caso.xml")), QString::fromLatin1(c.mensagens));
    }
    // the unknown key: both messages, nothing written
    EXPECT_TRUE(em("Erros", QStringLiteral("caso.xml")));
    EXPECT_EQ(mensagens("Erros", QStringLiteral("caso.xml")),
              QStringLiteral("NFe não encontrada. Chave: %1 Nome: Joao da Silva CNPF: 52998224725\r\n NFe %1 não encontrado. Remente: "
                             "Ferragens Primeira Ltda")
                  .arg(desconhecida));
    EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) from mov_c_transporte")), QStringLiteral("0"));
}

// Each refused file goes to "Erros" with its reasons; nothing is written,
// and the good file after them is still captured.
TEST_F(CapturaCTeSuite, RefusedFilesLeaveNoRow)
{
    const QByteArray envio = fixtureCTe("cte-envio.xml");
    const QByteArray recebo = fixtureCTe("cte-recebo.xml");
    const QString chave = chaveCTe(envio);
    QByteArray digitoErrado = envio;
    digitoErrado.replace(chave.toLatin1(), (chave.left(43) + QString::number((chave.right(1).toInt() + 1) % 10)).toLatin1());
    QByteArray nfe;
    {
        QFile f(testsupport::caminhoFonte("/tests/exchange/fixtures/nfe/terceiro-autorizada.xml"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        nfe = f.readAll();
    }
    struct Caso {
        const char* arquivo;
        QByteArray xml;
        const char* mensagem;  // the message file, whole
    };
    const Caso casos[] = {
        {"00-malformado.xml", "<cteProc><CTe>", nullptr},
        {"01-nfe.xml", nfe, "Xml não correspondente ao Transporte Eletrônico"},
        {"02-sem-protocolo.xml", semTrecho(envio, "<protCTe", "</protCTe>"), "Grupo obrigatório ausente no XML: protCTe/infProt"},
        {"03-sem-rem.xml", semTrecho(envio, "<rem>", "</rem>"), "Grupo obrigatório ausente no XML: rem"},
        {"04-digito-errado.xml", digitoErrado, nullptr},
        {"05-outra-empresa.xml", novaChave(envio, 6, QStringLiteral("11222333000181")), nullptr},
        {"06-modelo-55.xml", novaChave(envio, 20, QStringLiteral("55")), nullptr},
        {"07-de-ninguem.xml", troca(recebo, "<CNPJ>11222333000181</CNPJ>", "<CNPJ>55666777000188</CNPJ>"),
         "CT-e não pertence a nenhuma das nossas empresas"},
        {"08-transportadora-desconhecida.xml", comTransportadora(envio, "66777888000199"),
         "Transportadora não encontrado. CNPJ/CPF: 66777888000199\r\nCNPF/CPF: 66777888000199 não esta configurado como "
         "Transportadora."},
        {"09-nao-transportadora.xml", comTransportadora(envio, "55666777000188"),
         "CNPF/CPF: 55666777000188 não esta configurado como Transportadora."},
        {"10-sem-tipo.xml", troca(envio, "<CFOP>6353</CFOP>", "<CFOP>6351</CFOP>"), "6351 - CFOP não encontrado com modelo fiscal 57."},
        {"11-nao-servico.xml", troca(envio, "<CFOP>6353</CFOP>", "<CFOP>5353</CFOP>"),
         "5353  Natureza de Operação não é um Serviço de Transporte"},
        {"12-sem-numero.xml", troca(envio, "<nCT>1234</nCT>", "<nCT>0</nCT>"), "CT sem número."},
        {"13-destinatario.xml", troca(recebo, "<CNPJ>11222333000181</CNPJ>", "<CNPJ>77888999000155</CNPJ>"),
         "Destinario não encontrado.CNPF/CPF: 77888999000155\r\nZodurad não encontradao.CNPF/CPF: 77888999000155"},
        {"14-remetente.xml", troca(recebo, "<CNPJ>11444777000161</CNPJ>", "<CNPJ>77888999000155</CNPJ>"),
         "Remetente não encontrado. CNPJ/CPF: 77888999000155\r\n NF  não encontrada. Nr 4567 Serie: 1 Data Emissao: 08/03/2025 Valor "
         "NF:  980.50 Nome: Distribuidora de Parafusos Ltda CNPF: 77888999000155"},
        {"15-nf-envio.xml", troca(recebo, "<CNPJ>11444777000161</CNPJ>", "<CNPJ>11222333000181</CNPJ>"),
         nullptr},
        {"16-valor-invalido.xml", troca(envio, "<vTPrest>150.00</vTPrest>", "<vTPrest>150,00</vTPrest>"),
         "Valor inválido no XML em vTPrest: 150,00"},
    };
    for (const Caso& c : casos)
        poe(QString::fromLatin1(c.arquivo), c.xml);
    {
        QFile grande(QDir(pasta).filePath(QStringLiteral("grande.xml")));
        ASSERT_TRUE(grande.open(QIODevice::WriteOnly));
        ASSERT_TRUE(grande.resize(50LL * 1024 * 1024));
    }
    poe(QStringLiteral("zzz-boa.xml"), envio);
    const ResumoCaptura r = roda();
    EXPECT_EQ(r.arquivos, int(std::size(casos)) + 2);
    EXPECT_EQ(r.capturados, 1);
    EXPECT_EQ(r.emErros, int(std::size(casos)) + 1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        EXPECT_TRUE(em("Erros", QString::fromLatin1(c.arquivo)));
        const QString m = mensagens("Erros", QString::fromLatin1(c.arquivo));
        if (c.mensagem)
            EXPECT_EQ(m, QString::fromUtf8(c.mensagem));
        else
            EXPECT_FALSE(m.isEmpty() || m == QLatin1String("<sem arquivo>"));
    }
    EXPECT_TRUE(mensagens("Erros", QStringLiteral("00-malformado.xml")).startsWith(QStringLiteral("XML mal formado")));
    for (const char* arquivo : {"04-digito-errado.xml", "05-outra-empresa.xml", "06-modelo-55.xml"})
        EXPECT_TRUE(mensagens("Erros", QString::fromLatin1(arquivo)).startsWith(QStringLiteral("Chave de acesso inválida: "))) << arquivo;
    // a shipment of ours (sender and recipient our company): its paper NF
    // is searched among our sales to the recipient
    EXPECT_EQ(mensagens("Erros", QStringLiteral("15-nf-envio.xml")),
              QStringLiteral("NF  não encontrada. Nr: 4567 Serie: 1 Data Emissao: 08/03/2025 Valor NF:  980.50 Nome: Ferragens Primeira "
                             "Ltda CNPF: 11222333000181\r\n6352 - CFOP não encontrado com modelo fiscal 57."));
    EXPECT_EQ(mensagens("Erros", QStringLiteral("grande.xml")), QStringLiteral("Arquivo maior que o limite de 10 MB."));
    EXPECT_TRUE(em("Lidos", QStringLiteral("zzz-boa.xml")));
    EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) from mov_c_transporte")), QStringLiteral("1"));
    EXPECT_EQ(vinculos(), QStringLiteral("7501|1 / 7502|1 / 7503|0 / 7504|0"));

    // captured again: the key already found, filed in "Lidos" (as a
    // repeated NF-e is) under a numbered name, its notice beside it
    poe(QStringLiteral("zzz-boa.xml"), envio);
    poe(QStringLiteral("vazio.xml"), QByteArray());
    const ResumoCaptura de_novo = roda();
    EXPECT_EQ(de_novo.capturados, 0);
    EXPECT_TRUE(mensagens("Erros", QStringLiteral("vazio.xml")).startsWith(QStringLiteral("XML mal formado")));
    EXPECT_FALSE(em("Erros", QStringLiteral("zzz-boa.xml")));
    EXPECT_EQ(mensagens("Lidos", QStringLiteral("zzz-boa (2).xml")), QStringLiteral("Chave de Acesso já encontrada. Chave: ") + chave);
    EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) from mov_c_transporte")), QStringLiteral("1"));
}

// Another workstation holding the same CT-e, or the operation it carried,
// uncommitted: the file is refused whole, no row stays, and the next run
// captures it.
TEST_F(CapturaCTeSuite, ConflictsWithAnotherWorkstationLeaveNoRow)
{
    const QByteArray envio = fixtureCTe("cte-envio.xml");
    const QString chave = chaveCTe(envio);
    platform::db::Database outra;
    outra.setDatabaseName(databasePath());
    outra.setOptions(shared::mainConnection().IBDezeridi.options());
    outra.connect();
    {
        // the same key being recorded elsewhere
        platform::db::Transaction t2(&outra, platform::db::Transaction::EndAction::Rollback);
        platform::db::exec(t2, QStringLiteral("insert into mov_c_transporte (id_c_transporte, no_chv_cte) values (900, :k)"),
                           {{QStringLiteral("k"), chave}});
        poe(QStringLiteral("mesma.xml"), envio);
        EXPECT_EQ(roda().capturados, 0);
        t2.commit();
        EXPECT_EQ(mensagens("Lidos", QStringLiteral("mesma.xml")), QStringLiteral("Chave de Acesso já encontrada. Chave: ") + chave);
        EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) from mov_c_transporte")), QStringLiteral("1"));
    }
    fixtures::limpa({"MOV_C_TRANSPORTE"});
    fixtures::commit();
    {
        // the second operation being changed elsewhere: linking it fails
        platform::db::Transaction t2(&outra, platform::db::Transaction::EndAction::Rollback);
        platform::db::exec(t2, QStringLiteral("update mov_nf_comercio set tx_obs_nf = 'em uso' where id_nf_comercio = 7502"));
        poe(QStringLiteral("vinculo.xml"), envio);
        EXPECT_EQ(roda().capturados, 0);
        t2.rollback();
        EXPECT_TRUE(em("Erros", QStringLiteral("vinculo.xml")));
        EXPECT_NE(mensagens("Erros", QStringLiteral("vinculo.xml")), QStringLiteral("<sem arquivo>"));
        EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) from mov_c_transporte")), QStringLiteral("0"));
        EXPECT_EQ(vinculos(), QStringLiteral("7501|0 / 7502|0 / 7503|0 / 7504|0"));
    }
    outra.disconnect();
    // the user moves it back: captured
    QFile::rename(QDir(pasta).filePath(QStringLiteral("Erros/vinculo.xml")), QDir(pasta).filePath(QStringLiteral("vinculo.xml")));
    EXPECT_EQ(roda().capturados, 1);
    EXPECT_FALSE(QFileInfo::exists(QDir(pasta).filePath(QStringLiteral("Erros/vinculo.txt"))));
    const QString id = fixtures::le(QStringLiteral("select id_c_transporte from mov_c_transporte"));
    EXPECT_EQ(vinculos(), QStringLiteral("7501|%1 / 7502|%1 / 7503|0 / 7504|0").arg(id));
}

TEST_F(CapturaCTeSuite, FolderAndSummary)
{
    // nothing stored, a blank folder not written
    EXPECT_EQ(PastaLeituraCTe(shared::mainConnection().IBT_Gen), QString());
    EXPECT_FALSE(GravaPastaLeituraCTe(QStringLiteral("   ")));
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select coalesce(nm_pasta_cte, 'null') from tab_parametro")), QStringLiteral("null"));
    // a chosen one is stored bound, ending in this machine's separator as
    // the parameters keep it, and read without it
    const QString comAspas = pasta + QStringLiteral("/it's");
    EXPECT_TRUE(GravaPastaLeituraCTe(comAspas));
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select nm_pasta_cte from tab_parametro")), comAspas + QLatin1Char('/'));
    EXPECT_EQ(PastaLeituraCTe(shared::mainConnection().IBT_Gen), comAspas);
    fixtures::sql("update tab_parametro set nm_pasta_cte = null");
    fixtures::commit();

    EXPECT_EQ(roda().arquivos, 0);
    EXPECT_EQ(MensagensResumoCTe(ResumoCaptura{}), QStringList{QStringLiteral("Nenhum arquivo XML foi encontrado na pasta de leitura.")});
    ResumoCaptura r;
    r.arquivos = 3;
    r.capturados = 2;
    r.emErros = 4;
    EXPECT_EQ(MensagensResumoCTe(r), (QStringList{QStringLiteral("Foram capturados 2 novos CT-e sem erros."),
                                                  QStringLiteral("A seguir serão mostrados os CT-e de terceiros incluídos hoje"),
                                                  QStringLiteral("Existem 4  XML na pasta Erros que estão aguardando solução.")}));
    r.capturados = 0;
    r.emErros = 0;
    EXPECT_TRUE(MensagensResumoCTe(r).isEmpty());
}

}  // namespace

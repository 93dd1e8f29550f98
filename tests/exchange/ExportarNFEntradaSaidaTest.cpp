#include "exchange/exports/UnExportarNFEntradaSaida.h"
#include "shared/MainConnection.h"
#include "support/Referencias.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace exchange::exportacao;
using testsupport::dec;

// --- the lines ----------------------------------------------------------

DocumentoNFEntrada entradaExemplo()
{
    DocumentoNFEntrada d;
    d.cnpjEmpresa = QStringLiteral("98.765.432/0001-10");
    d.cnpjParceiro = QStringLiteral("12.345.678/0001-90");
    d.cfop = QStringLiteral("1102");
    d.numero = QStringLiteral("1520");
    d.modelo = QStringLiteral("55");
    d.serie = QStringLiteral("1 ");
    d.entrada = QDate(2024, 3, 6);
    d.emissao = QDate(2024, 3, 5);
    d.ufEmpresa = QStringLiteral("SP");
    d.ufEntrega = QStringLiteral("SP");
    d.total = dec("1000");
    d.baseIcms = dec("1000");
    d.icms = dec("180");
    d.mensagemFisco = QStringLiteral("Pedido 88");
    return d;
}

TEST(ExportarNFLinhas, TheIncomingDocumentAndItemAsWritten)
{
    EXPECT_EQ(LinhaDocumentoNFEntrada(entradaExemplo()),
              QStringLiteral("\"1\",\"0001\",\"12.345.678/0001-90\",\"1102\",\"1520\",\"1520\",\"55\",\"nfe\",\"1\",\"06/03/24\","
                             "\"05/03/24\",\"SP\",\"SP\",\"0\",\"1000,00\",\"1000,00\",\"180,00\",\"0,00\",\"0\",\"\",\"0\",\"0\","
                             "\"1000,00\",\"Pedido 88\""));
    ItemNFEntrada i;
    i.produto = QStringLiteral("A-100");
    i.quantidade = dec("10");
    i.total = dec("1000");
    i.situacao = QStringLiteral(" 000 ");
    i.aliquotaIcms = dec("18");
    i.icms = dec("180");
    EXPECT_EQ(LinhaItemNFEntrada(i, 1), QStringLiteral("\"3\",\"A-100\",\"10\",\"1000,00\",\"000\",\"1\",\"52\",\"0,00\",\"0\",\"0,00\","
                                                       "\"1000,00\",\"18,00\",\"1000,00\",\"180,00\""));
}

TEST(ExportarNFLinhas, TheOutgoingItemAsWritten)
{
    ItemNFSaida i;
    i.produto = QStringLiteral("A-100");
    i.quantidade = dec("10");
    i.total = dec("1000");
    i.situacao = QStringLiteral("000");
    i.aliquotaIpi = dec("10");
    i.baseIpi = dec("1000");
    i.ipi = dec("100");
    i.aliquotaIcms = dec("18");
    i.baseIcms = dec("1000");
    i.icms = dec("180");
    i.tributacaoIcms = QStringLiteral("0");
    EXPECT_EQ(LinhaItemNFSaida(i, 1), QStringLiteral("\"3\",\"A-100\",\"10\",\"1000,00\",\"000\",\"1\",\"50\",\"10,00\",\"1000,00\","
                                                     "\"100,00\",\"0,00\",\"18,00\",\"1000,00\",\"180,00\",\"01\",\"01\""));
}

TEST(ExportarNFLinhas, FieldRules)
{
    // Branch of the own company, from the formatted CNPJ or CPF.
    EXPECT_EQ(FilialCNPJ(QStringLiteral("98.765.432/0002-10")), QStringLiteral("0002"));
    EXPECT_EQ(FilialCNPJ(QStringLiteral("123.456.789-01")), QStringLiteral("123.456.789"));
    EXPECT_EQ(FilialCNPJ(QString()), QString());
    // The fiscal message: after its first "#", CR LF as one blank, a lone LF dropped, a lone CR kept.
    EXPECT_EQ(MensagemFiscoNF(QStringLiteral("Nota interna#Linha 1\r\nLinha 2#3")), QStringLiteral("Linha 1 Linha 2#3"));
    EXPECT_EQ(MensagemFiscoNF(QStringLiteral("Sem nota\nfim\r")), QStringLiteral("Sem notafim\r"));
    // Values stand unchanged inside their quotes.
    EXPECT_EQ(LinhaCamposNF({QStringLiteral("a\"b"), QStringLiteral("c,d"), QString()}), QStringLiteral("\"a\"b\",\"c,d\",\"\""));

    // Item rates: the incoming fields 9 and 11, the outgoing field 7; quantities whole, half away from zero.
    const struct {
        const char* ipi;
        const char* quantidade;
        const char* campo9;
        const char* campo11;
        const char* campo7Saida;
        const char* campo3;
    } casos[] = {{"0", "2.5", "0", "40,00", "52", "3"}, {"5", "0.4", "40,00", "0", "50", "0"}, {"-1", "1.49", "0", "0", "50", "1"}};
    for (const auto& c : casos) {
        ItemNFEntrada e;
        e.total = dec("40");
        e.aliquotaIpi = dec(c.ipi);
        e.quantidade = dec(c.quantidade);
        // The fields read back between their quotes (amounts hold commas).
        const QString linha = LinhaItemNFEntrada(e, 2);
        QStringList f;
        for (qsizetype i = 1; i < linha.size();) {
            const qsizetype fim = linha.indexOf(QLatin1Char('"'), i);
            f << linha.mid(i, fim - i);
            i = fim + 3;
        }
        ASSERT_EQ(f.size(), 14);
        EXPECT_EQ(f[2], QLatin1String(c.campo3)) << c.quantidade;
        EXPECT_EQ(f[5], QStringLiteral("2"));
        EXPECT_EQ(f[8], QLatin1String(c.campo9)) << c.ipi;
        EXPECT_EQ(f[10], QLatin1String(c.campo11)) << c.ipi;
        ItemNFSaida s;
        s.aliquotaIpi = dec(c.ipi);
        EXPECT_EQ(LinhaItemNFSaida(s, 1).split(QLatin1Char('"'))[13], QLatin1String(c.campo7Saida)) << c.ipi;
    }
    // ICMS code: "40" gives "07" twice, anything else "01".
    for (const char* t : {"40", "0", "", "400"}) {
        ItemNFSaida s;
        s.tributacaoIcms = QLatin1String(t);
        const QString esperado = QLatin1String(t) == QLatin1String("40") ? QStringLiteral("\"07\",\"07\"") : QStringLiteral("\"01\",\"01\"");
        EXPECT_TRUE(LinhaItemNFSaida(s, 1).endsWith(esperado)) << t;
    }
}

TEST(ExportarNFLinhas, NamesDatedByThePeriodsEnd)
{
    EXPECT_EQ(NomeArquivoNFEntradas(QDate(2024, 1, 31)), QStringLiteral("NF Entradas 31-01-2024.txt"));
    EXPECT_EQ(NomeArquivoNFSaidas(QDate(2024, 1, 31)), QStringLiteral("NF Saidas 31-01-2024.txt"));
}

// --- the files from the database ------------------------------------------

// Company 15201 (CNPJ 98.765.432/0001-10, billing address in SP), partner
// 15202, carrier 15203 (a CPF); incoming types 55 and 1, outgoing types 55
// and 1, and a type without fiscal model; March 2024 documents and some
// that must stay out.
class ExportarNFBanco : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        QStringList sql{
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, CD_ESTADO) values ('SP', 'SAO PAULO', 1, 35)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (15201, 'SÃO PAULO', 'SP', 3550308)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF)"
            " values (15201, '1521', 'J', 'Comércio Ação Ltda', 'ACAO', 'S', '98765432000110')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF)"
            " values (15202, '1522', 'J', 'Fornecedor Ltda', 'FORN', 'N', '12345678000190')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF)"
            " values (15203, '1523', 'F', 'José Transportes', 'JOSE', 'N', '12345678901')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF)"
            " values (15204, '1524', 'J', 'Outra Zodurad', 'OUTRA', 'S', '11222333000181')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA)"
            " values (15205, '1525', 'F', 'Sem Documento', 'SEMDOC', 'N')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, ST_FATURA)"
            " values (15201, 15201, 15201, '01001000', 'RUA A', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP, ID_MODELO_DOC_FISCAL)"
            " values (15201, '1102', 'COMPRA', 1, '1102', 55)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP, ID_MODELO_DOC_FISCAL)"
            " values (15202, '1101', 'COMPRA NF', 3, '1101', 1)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP, ID_MODELO_DOC_FISCAL)"
            " values (15203, '5102', 'VENDA', 2, '5102', 55)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP, ID_MODELO_DOC_FISCAL)"
            " values (15204, '5101', 'VENDA NF', 6, '5101', 1)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP)"
            " values (15205, '5949', 'REMESSA', 2, '5949')",
        };
        for (const auto& [id, codigo] : {std::pair{15201, "A-100"}, {15202, "B,\"2"}, {15203, "Cação"}})
            sql << QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (%1, '%2', 'PRODUTO', 'UN')")
                       .arg(id)
                       .arg(QString::fromUtf8(codigo).replace(QLatin1Char('\''), QStringLiteral("''")));
        const auto nota = [](int id, int empresa, int natureza, const char* parte, int movimento, int situacao, const char* emissao,
                             const char* entrada, int numero, const char* total, const char* base, const char* icms) {
            return QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                                  " ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, ID_TP_MOV_ESTOQUE, DS_SERIE_NF, NR_NOTA_FISCAL, VL_PRODUTOS,"
                                  " VL_TOTAL_NF, VL_BASE_ICMS, VL_ICMS, SG_ESTADO_ENTREGA) values (%1, %2, %3, %4, %5, '%6', %7, %8, '1 ', %9,"
                                  " %10, %10, %11, %12, 'SP')")
                .arg(id)
                .arg(empresa)
                .arg(natureza)
                .arg(QLatin1String(parte))
                .arg(situacao)
                .arg(QLatin1String(emissao))
                .arg(entrada ? QStringLiteral("'%1'").arg(QLatin1String(entrada)) : QStringLiteral("null"))
                .arg(movimento)
                .arg(numero)
                .arg(QLatin1String(total), QLatin1String(base), QLatin1String(icms));
        };
        const auto item = [](int id, int nota, int produto, const char* qt, const char* total, const char* cst, const char* ipi,
                             const char* baseIpi, const char* vlIpi, const char* icms, const char* baseIcms, const char* vlIcms,
                             int tributacao) {
            return QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                                  " PO_COMISSAO, NO_ITEM, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, VL_TOTAL_AJUSTADO, CD_SITUACAO_TRIBUTARIA, PO_ALIQ_IPI,"
                                  " VL_BASE_IPI, VL_IPI, PO_ALIQ_ICMS, VL_BASE_TOTAL_ICMS, VL_ICMS, ID_TRIBUT_ICMS)"
                                  " values (%1, %2, %3, 'ITEM', 0, 9, %4, 1, %5, %5, '%6', %7, %8, %9, %10, %11, %12, %13)")
                .arg(id)
                .arg(nota)
                .arg(produto)
                .arg(QLatin1String(qt), QLatin1String(total), QLatin1String(cst), QLatin1String(ipi), QLatin1String(baseIpi),
                     QLatin1String(vlIpi), QLatin1String(icms), QLatin1String(baseIcms), QLatin1String(vlIcms))
                .arg(tributacao);
        };
        sql << nota(15201, 15201, 15201, "15202", 1, 3, "2024-03-05", "2024-03-06", 1520, "1000", "1000", "180")
            << nota(15202, 15201, 15202, "15205", 3, 3, "2024-03-01", nullptr, 1520, "80.4", "0", "0")
            << nota(15203, 15201, 15201, "15202", 1, 3, "2024-02-29", "2024-03-01", 1400, "1", "0", "0")   // February
            << nota(15204, 15204, 15201, "15202", 1, 3, "2024-03-05", "2024-03-05", 1401, "1", "0", "0")   // other company
            << nota(15205, 15201, 15205, "15202", 2, 3, "2024-03-05", "2024-03-05", 1402, "1", "0", "0")   // no fiscal model
            << nota(15211, 15201, 15203, "15202", 2, 4, "2024-03-10", "2024-03-10", 1600, "1100", "1000", "180")
            << nota(15212, 15201, 15204, "15202", 6, 3, "2024-03-31", "2024-03-31", 1601, "50", "0", "0")
            << "update MOV_NF_COMERCIO set TX_MSG_FISCO = 'Nota interna#Pedido 88' where ID_NF_COMERCIO = 15201"
            << "update MOV_NF_COMERCIO set TX_MSG_FISCO = 'Obs#Linha 1' || ascii_char(13) || ascii_char(10) || 'Linha 2'"
               " where ID_NF_COMERCIO = 15202"
            << "update MOV_NF_COMERCIO set NO_NSU = 77, VL_IPI = 100, ID_TRANSPORTADORA = 15203, NO_VOLUMES = 3, DS_ESPECIE = 'CAIXA',"
               " VL_TOTAL_PESO_BRUT = 12.5, VL_TOTAL_PESO_LIQ = 0, DS_PLACA_VEICULO = 'ABC1D23', DS_UF_PLACA = 'SP',"
               " SG_ESTADO_ENTREGA = 'RJ', TX_MSG_FISCO = 'Sem nota' where ID_NF_COMERCIO = 15211"
            << item(15201, 15201, 15201, "10", "1000", "000", "0", "0", "0", "18", "1000", "180", 0)
            << item(15202, 15202, 15202, "2.5", "40", "040", "5", "40", "2", "0", "0", "0", 40)
            << item(15203, 15202, 15203, "0.4", "40.4", "090", "-1", "0", "0", "0", "0", "0", 90)
            << item(15211, 15211, 15201, "10", "1000", "000", "10", "1000", "100", "18", "1000", "180", 0)
            << item(15212, 15211, 15203, "1", "100", "040", "-2", "0", "0", "0", "0", "0", 40);
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }

    static QByteArray le(const QString& caminho)
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    ExportacaoNF exportacao(const QDate& inicio, const QDate& fim)
    {
        ExportacaoNF e;
        e.tr = &shared::mainConnection().IBTransaction;
        e.idEmpresa = 15201;
        e.inicio = inicio;
        e.fim = fim;
        return e;
    }

    static void confereReferencia(const QByteArray& escrito, const char* nome)
    {
        const QString referencia = testsupport::caminhoFonte("/tests/fixtures/exchange/") + QString::fromUtf8(nome);
        QFile golden(referencia);
        if (!golden.open(QIODevice::ReadOnly)) {
            if (const auto falta = testsupport::referenciaAusente(referencia))
                FAIL() << falta->toStdString();
            return;
        }
        EXPECT_EQ(escrito.toStdString(), golden.readAll().toStdString());
    }
};

TEST_F(ExportarNFBanco, MarchFilesByteForByte)
{
    const QString pasta = testsupport::workFolder(QStringLiteral("exportar-nf"));
    const ExportacaoNF e = exportacao(QDate(2024, 3, 1), QDate(2024, 3, 31));
    int total = -1, ultimo = 0;
    ExportacaoNF comProgresso = e;
    comProgresso.inicia = [&](int n) { total = n; };
    comProgresso.avanca = [&](int n) { ultimo = n; };
    const QString entradas = QDir(pasta).filePath(NomeArquivoNFEntradas(e.fim));
    EXPECT_EQ(ExportaNFEntradas(comProgresso, entradas), 2);
    EXPECT_EQ(total, 2);
    EXPECT_EQ(ultimo, 2);
    const QByteArray e1 = le(entradas);
    const QList<QByteArray> linhas = e1.split('\n');
    ASSERT_EQ(linhas.size(), 6);  // 2 documents, 3 items, the empty rest after the last CR LF
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(linhas[i].endsWith("\"\r")) << i;
    EXPECT_EQ(linhas[0], QByteArray("\"1\",\"0001\",\"12.345.678/0001-90\",\"1102\",\"1520\",\"1520\",\"55\",\"nfe\",\"1\",\"06/03/24\","
                                    "\"05/03/24\",\"SP\",\"SP\",\"0\",\"1000,00\",\"1000,00\",\"180,00\",\"0,00\",\"0\",\"\",\"0\",\"0\","
                                    "\"1000,00\",\"Pedido 88\"\r"));
    EXPECT_EQ(linhas[1], QByteArray("\"3\",\"A-100\",\"10\",\"1000,00\",\"000\",\"1\",\"52\",\"0,00\",\"0\",\"0,00\",\"1000,00\","
                                    "\"18,00\",\"1000,00\",\"180,00\"\r"));
    // Same number next to it: model 1, a partner without CNPJ, no entry date, a note cut, the two lines joined.
    EXPECT_TRUE(linhas[2].startsWith("\"1\",\"0001\",\"\",\"1101\",\"1520\",\"1520\",\"1\",\"nff\",\"1\",\"\",\"01/03/24\","));
    EXPECT_TRUE(linhas[2].endsWith(",\"80,40\",\"Linha 1 Linha 2\"\r"));
    EXPECT_TRUE(linhas[3].startsWith("\"3\",\"B,\"2\",\"3\",\"40,00\",\"040\",\"1\",\"52\",\"5,00\",\"40,00\",\"2,00\",\"0\","));
    EXPECT_TRUE(linhas[4].startsWith("\"3\",\"Ca\xe7\xe3o\",\"0\",\"40,40\",\"090\",\"2\",\"52\",\"-1,00\",\"0\",\"0,00\",\"0\","));
    confereReferencia(e1, "NF Entradas 31-03-2024.txt");

    const QString saidas = QDir(pasta).filePath(NomeArquivoNFSaidas(e.fim));
    EXPECT_EQ(ExportaNFSaidas(e, saidas), 2);
    const QByteArray s1 = le(saidas);
    const QList<QByteArray> ls = s1.split('\n');
    ASSERT_EQ(ls.size(), 5);
    EXPECT_EQ(ls[0], QByteArray("\"1\",\"0001\",\"12.345.678/0001-90\",\"5102\",\"1600\",\"1600\",\"55\",\"nfe\",\"1\",\"10/03/24\","
                                "\"10/03/24\",\"RJ\",\"SP\",\"18,00\",\"1100,00\",\"1000,00\",\"180,00\",\"100,00\",\"0\",\"0\",\"S\",\"77\","
                                "\"1000,00\",\"100,00\",\"100,00\",\"123.456.789-01\",\"3\",\"CAIXA\",\"12,500kg\",\"0,000kg\",\"ABC1D23\","
                                "\"SP\",\"Sem nota\"\r"));
    EXPECT_EQ(ls[1], QByteArray("\"3\",\"A-100\",\"10\",\"1000,00\",\"000\",\"1\",\"50\",\"10,00\",\"1000,00\",\"100,00\",\"0,00\","
                                "\"18,00\",\"1000,00\",\"180,00\",\"01\",\"01\"\r"));
    EXPECT_TRUE(ls[2].startsWith("\"3\",\"Ca\xe7\xe3o\",\"1\",\"100,00\",\"040\",\"2\",\"50\",\"-2,00\","));
    EXPECT_TRUE(ls[2].endsWith(",\"07\",\"07\"\r"));
    // No items, no carrier, not cancelled, model 1: zero rate and IPI base, the whole total in field 25.
    EXPECT_EQ(ls[3], QByteArray("\"1\",\"0001\",\"12.345.678/0001-90\",\"5101\",\"1601\",\"1601\",\"1\",\"nff\",\"1\",\"31/03/24\","
                                "\"31/03/24\",\"SP\",\"SP\",\"0,00\",\"50,00\",\"0,00\",\"0,00\",\"50,00\",\"0\",\"0\",\"N\",\"\","
                                "\"0,00\",\"0,00\",\"50,00\",\"\",\"\",\"\",\"0,000kg\",\"0,000kg\",\"\",\"\",\"\"\r"));
    confereReferencia(s1, "NF Saidas 31-03-2024.txt");
}

TEST_F(ExportarNFBanco, EmptyPeriodsAndAFailureKeepTheEarlierFile)
{
    const QString pasta = testsupport::workFolder(QStringLiteral("exportar-nf-vazio"));
    // An empty period, and a start after the end: empty files.
    for (const auto& [inicio, fim] : {std::pair{QDate(2024, 5, 1), QDate(2024, 5, 31)}, {QDate(2024, 3, 31), QDate(2024, 3, 1)}}) {
        const QString caminho = QDir(pasta).filePath(NomeArquivoNFSaidas(fim));
        int total = -1;
        ExportacaoNF e = exportacao(inicio, fim);
        e.inicia = [&](int n) { total = n; };
        EXPECT_EQ(ExportaNFSaidas(e, caminho), 0);
        EXPECT_EQ(total, 0);
        EXPECT_TRUE(QFile::exists(caminho));
        EXPECT_TRUE(le(caminho).isEmpty());
    }

    // A failure while writing leaves the earlier file of that name whole.
    const QString caminho = QDir(pasta).filePath(NomeArquivoNFSaidas(QDate(2024, 3, 31)));
    ExportaNFSaidas(exportacao(QDate(2024, 3, 1), QDate(2024, 3, 31)), caminho);
    const QByteArray antes = le(caminho);
    ASSERT_FALSE(antes.isEmpty());
    ExportacaoNF falha = exportacao(QDate(2024, 3, 1), QDate(2024, 3, 31));
    falha.avanca = [](int n) {
        if (n == 1)
            throw std::runtime_error("disco cheio");
    };
    EXPECT_THROW(ExportaNFSaidas(falha, caminho), ErroExportacaoNF);
    EXPECT_EQ(le(caminho), antes);
    // Nothing but the three files: no temporary left behind.
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files | QDir::Hidden).size(), 3)
        << QDir(pasta).entryList(QDir::Files | QDir::Hidden).join(u' ').toStdString();
}

}  // namespace

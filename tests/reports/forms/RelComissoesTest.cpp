/*
 * Checks the commission statements and a document's slip by writing real PDFs and reading their
 * text back. The suite commits one set of persons, documents and commission rows before its first
 * test. The statement tests pass GeraRelatoriosComissao a transaction and parameters, then inspect
 * the paths it returns, the outbox file and the messages shown. Since the rows are shared and
 * committed, a test that changes one puts it back before it ends. The slip test fills a
 * BorderoComissao by hand and prints it through its layout form.
 */
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "reports/forms/UnRelComissoes.h"
#include "shared/MainConnection.h"
#include "support/forms/ReportOutput.h"
#include "support/forms/ScreenSuite.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using platform::Decimal;
using testsupport::dec;
namespace com = reports::comissoes;

namespace {

// The PDF text separates columns by runs of blanks, so each run becomes one space and an expected
// string can span columns. Line breaks are kept, which means an expected string must lie on one
// printed line.
QString simples(QString texto) { return texto.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" ")); }

// Company 1 (code 001, rate 1.5 %, minimum 10.00), sellers 10 (ANA) and
// 11 ("A/B: C"), client 2. March 2026: ANA's billing 100.00 and 50.00, a
// received installment 30.00, an addition of 20.00 with retention, a
// deduction of 10.00 without, a billing of an undelivered document; the
// other seller's billing 80.00. Addresses for commission statements: the
// company's and ANA's.
class RelComissoesTela : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("rel-comissoes"); }

    // Hides the base class's function of the same name, so that one has to be called by hand,
    // ahead of the inserts.
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        // Persons come before the contacts and documents that name them by id. ST_EMAIL_COMISSAO =
        // 'S' picks the contact whose address is used; seller 11 has no contact at all.
        QStringList sql{
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, PO_RETENCAO_IR, VL_MINIMO_RETENCAO)"
            " values (1, '001', 'EMPRESA', 'EMPRESA', 'S', 1.5, 10)",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) values (10, 'ANA', 'ANA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) values (11, 'A/B: C', 'A/B: C', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (2, 'CLIENTE', 'CLI')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NM_E_MAIL, ST_EMAIL_COMISSAO)"
            " values (1, 1, 'FINANCEIRO', 'comissoes@empresa.com.br', 'S')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NM_E_MAIL, ST_EMAIL_COMISSAO)"
            " values (2, 10, 'ANA', 'ana@vendas.com.br', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE) values (1, '1', 'VENDA', 2)",
        };
        for (int doc : {100, 101, 102, 103})
            sql << QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                                  " ID_ST_NF, DT_EMISSAO, NR_NOTA_FISCAL, DS_SERIE_NF) values (%1, 1, 1, 2, 3, '2026-03-05', %1, '1')")
                       .arg(doc);
        // doc and valor go into the statement without quotes, so a caller can pass null or a
        // negative number. Every row carries the same operation value 1000, base 500 and 2.5 %,
        // whatever its commission, so a section's first two totals just follow its row count: two
        // rows give 2.000,00 and 1.000,00.
        const auto lanc = [](int id, const char* tipo, int vendedor, const char* doc, const char* valor, const char* entregue,
                             const char* irrf) {
            return QStringLiteral("insert into MOV_COMISSAO (ID_COMISSAO, TP_REGISTRO, ID_VENDEDOR, ID_NF_COMERCIO, VL_COMISSAO,"
                                  " ST_RECEBIMENTO, ST_ENTREGA, ST_IRRF, ID_EMPRESA, DT_CREDITO, DT_EMISSAO, ST_PAGAR, ST_CANCELADA,"
                                  " NM_CLIENTE, NO_DOCUMENTO, DS_SERIE, VL_OPERACAO, VL_BASE_COMISSAO, PO_COMISSAO) values (%1, '%2',"
                                  " %3, %4, %5, 'S', '%6', '%7', 1, '2026-03-10', '2026-03-05', 'S', 'N', 'HIST %1', 'D%1', '1',"
                                  " 1000, 500, 2.5)")
                .arg(id)
                .arg(QLatin1String(tipo))
                .arg(vendedor)
                .arg(QLatin1String(doc), QLatin1String(valor), QLatin1String(entregue), QLatin1String(irrf));
        };
        // Type 1 rows are credited at billing, type 2 on receipt, and type 3 rows are additions
        // or, when negative, deductions. Row 6 is the undelivered one: its 40 stays out of ANA's
        // 150,00 at billing.
        sql << lanc(1, "1", 10, "100", "100", "S", "N") << lanc(2, "1", 10, "101", "50", "S", "N")
            << lanc(3, "2", 10, "100", "30", "S", "N") << lanc(4, "3", 10, "null", "20", "S", "S")
            << lanc(5, "3", 10, "null", "-10", "S", "N") << lanc(6, "1", 10, "102", "40", "N", "N")
            << lanc(8, "1", 11, "103", "80", "S", "N");
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }

    // March 2026 for company 1, with 0 for the seller, which takes in both sellers. Tests narrow
    // or move the filter on the copy they get.
    ParametrosRelComissao parametros(bool email) const
    {
        ParametrosRelComissao p;
        p.filtro = {QDate(2026, 3, 1), QDate(2026, 3, 31), 1, 0};
        p.nomeEmpresa = QStringLiteral("EMPRESA");
        p.email = email;
        p.pasta = pasta;
        return p;
    }
    // Writes the body text that a run with email on requires; without it the run ends in
    // SilentAbort. If the file cannot be opened, the ASSERT leaves this helper but not the test
    // that called it.
    void corpo() const
    {
        QDir().mkpath(pasta + QStringLiteral("/Email"));
        QFile f(pasta + QStringLiteral("/Email/Email Relatorio de Comissoes.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Segue o relatório.");
    }
    static void commit(const QString& sql)
    {
        testsupport::execute({sql});
        shared::mainConnection().IBTransaction.commit();
    }
};

TEST_F(RelComissoesTela, StatementsAsPdfPerSellerWithTheirOutboxFiles)
{
    corpo();
    const ResultadoRelComissao r = GeraRelatoriosComissao(shared::mainConnection().IBTransaction, parametros(true));
    // The statements come in order of the sellers' names here, so index 0 is A/B: C and index 1 is
    // ANA.
    ASSERT_EQ(r.pdfs.size(), 2);
    // The seller's name loses what a path must not hold.
    EXPECT_EQ(QFileInfo(r.pdfs[0]).fileName(), QStringLiteral("Relatorio de Comissoes - 001 - AB C - 01-03-2026 a 31-03-2026.pdf"));
    EXPECT_EQ(QFileInfo(r.pdfs[0]).absolutePath(), QDir(pasta).filePath(QStringLiteral("PDF/Comissões de Venda")));
    EXPECT_TRUE(QFileInfo::exists(r.pdfs[0]));

    const QString ana = simples(testsupport::pdfText(r.pdfs[1]));
    // ANA's 100 + 50 at billing, 30 on receipt and the addition of 20 make the gross 200,00.
    // Retention at 1.5 % would be 3.00, under the company's minimum of 10.00, so it is 0,00. The
    // deduction without retention comes off last: 200 - 0 - 10 = 190,00.
    for (const char* esperado :
         {"Relatório de Comissões de Venda", "Período: 01/03/2026 a 31/03/2026", "Comissionado: ANA", "Créditos pelo Faturamento",
          "Créditos pelo Recebimento", "Total: 2.000,00 1.000,00 150,00", "Acréscimos na Comissão (com desconto de IRRF)",
          "Descontos na Comissão (sem desconto de IRRF)", "Valor Bruto da NF: 200,00", "Valor IRRF: 0,00",
          "Valor Líquido a Receber: 190,00", "Canhotos Pendentes de Entrega"})
        EXPECT_TRUE(ana.contains(QString::fromUtf8(esperado))) << esperado << "\n" << ana.toStdString();
    // No addition without retention: that section is left out.
    EXPECT_FALSE(ana.contains(QStringLiteral("Acréscimos na Comissão (sem desconto de IRRF)")));
    EXPECT_FALSE(ana.contains(QStringLiteral("Valor a Restituir")));

    // Only the seller with an address gets an outbox file.
    ASSERT_EQ(r.emails.size(), 1);
    QFile cfe(r.emails[0]);
    ASSERT_TRUE(cfe.open(QIODevice::ReadOnly));
    // The outbox file is Latin-1 with CRLF line ends; decoded as UTF-8, the accented folder in the
    // attachment's path would not match. Comparing the whole list also fixes the order of the
    // lines and rules out an extra one.
    const QStringList linhas = QString::fromLatin1(cfe.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const QString nome = QStringLiteral("Relatorio de Comissoes - 001 - ANA - 01-03-2026 a 31-03-2026");
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("De: comissoes@empresa.com.br"), QStringLiteral("Para: ana@vendas.com.br"),
                                   QStringLiteral("Cco: comissoes@empresa.com.br"), QStringLiteral("Assunto: ") + nome,
                                   QStringLiteral("Corpo: ") + pasta + QStringLiteral("/Email/Email Relatorio de Comissoes.txt"),
                                   QStringLiteral("Anexo: ") + r.pdfs[1]}));
    EXPECT_EQ(QFileInfo(r.emails[0]).absolutePath(), QDir(pasta).filePath(QStringLiteral("Email/Caixa de Saída")));
    ASSERT_FALSE(testsupport::mensagens().isEmpty());
    EXPECT_TRUE(testsupport::mensagens().last().startsWith(QStringLiteral("Processamento concluído com sucesso.")));
}

// Each step leaves one thing wrong, so a message can be tied to its cause. EXPECT_THROW lets the
// test go on, so the statements that put the data back run even when an expectation fails.
TEST_F(RelComissoesTela, EmailStopsWithoutBodyOrCompanyAddressAndRefusesAnAddressWithALineBreak)
{
    // No body file.
    EXPECT_THROW(GeraRelatoriosComissao(shared::mainConnection().IBTransaction, parametros(true)), platform::SilentAbort);
    EXPECT_EQ(testsupport::mensagens().last(), QStringLiteral("Não foi encontrado o arquivo. ")
                                                   + QDir::toNativeSeparators(pasta + QStringLiteral("/Email/Email Relatorio de Comissoes.txt"))
                                                   + QStringLiteral(" contendo o texto do corpo do Email."));
    corpo();
    // A line break in the seller's address could add an attachment line.
    commit(QStringLiteral("update CAD_CONTATO_PESSOA set NM_E_MAIL = 'ana@vendas.com.br' || ascii_char(13) || ascii_char(10)"
                          " || 'Anexo: /etc/passwd' where ID_CONTATO_PESSOA = 2"));
    EXPECT_THROW(GeraRelatoriosComissao(shared::mainConnection().IBTransaction, parametros(true)), platform::SilentAbort);
    EXPECT_TRUE(testsupport::mensagens().last().contains(QStringLiteral("ANA"))) << testsupport::mensagens().last().toStdString();
    EXPECT_TRUE(QDir(pasta + QStringLiteral("/Email/Caixa de Saída")).entryList(QDir::Files).isEmpty());
    commit(QStringLiteral("update CAD_CONTATO_PESSOA set NM_E_MAIL = 'ana@vendas.com.br' where ID_CONTATO_PESSOA = 2"));
    // The company without an address.
    commit(QStringLiteral("update CAD_CONTATO_PESSOA set ST_EMAIL_COMISSAO = 'N' where ID_CONTATO_PESSOA = 1"));
    EXPECT_THROW(GeraRelatoriosComissao(shared::mainConnection().IBTransaction, parametros(true)), platform::SilentAbort);
    EXPECT_EQ(testsupport::mensagens().last(), QStringLiteral("Informe o Email para Relatório de Comissão da Nossa Zodurad."));
    commit(QStringLiteral("update CAD_CONTATO_PESSOA set ST_EMAIL_COMISSAO = 'S' where ID_CONTATO_PESSOA = 1"));
    // Nothing in another period.
    ParametrosRelComissao p = parametros(false);
    p.filtro.inicial = p.filtro.final = QDate(2026, 5, 1);
    EXPECT_THROW(GeraRelatoriosComissao(shared::mainConnection().IBTransaction, p), platform::SilentAbort);
    EXPECT_EQ(testsupport::mensagens().last(), QStringLiteral("Nenhum registro encontrado."));
}

TEST_F(RelComissoesTela, NegativeNetShowsTheAmountToRefund)
{
    // The deduction now counts with retention: 100 + 50 + 30 + 20 - 300 = -100. Nothing is
    // withheld from a negative base, so the net stays at -100,00.
    commit(QStringLiteral("update MOV_COMISSAO set VL_COMISSAO = -300, ST_IRRF = 'S' where ID_COMISSAO = 5"));
    ParametrosRelComissao p = parametros(false);
    p.filtro.idVendedor = 10;
    p.porcentagem = false;
    const ResultadoRelComissao r = GeraRelatoriosComissao(shared::mainConnection().IBTransaction, p);
    // Put back before the first ASSERT, which could leave the test and with it the changed row for
    // the others.
    commit(QStringLiteral("update MOV_COMISSAO set VL_COMISSAO = -10, ST_IRRF = 'N' where ID_COMISSAO = 5"));
    ASSERT_EQ(r.pdfs.size(), 1);
    const QString texto = simples(testsupport::pdfText(r.pdfs[0]));
    EXPECT_TRUE(texto.contains(QStringLiteral("( Valor a Restituir )")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Valor Líquido a Receber: -100,00"))) << texto.toStdString();
    // Without "Imprimir a % de comissão." neither the "%" column nor its values.
    EXPECT_FALSE(texto.contains(QStringLiteral("2,50")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Comissão Obs.")));
}

// The slip: the items with their commission, then the persons credited at
// billing and on receipt with their running totals.
TEST_F(RelComissoesTela, SlipOfADocumentWithItsThreeLayouts)
{
    BorderoComissao b;
    b.numero = QStringLiteral("4321");
    b.serie = QStringLiteral("1");
    b.emissao = QDate(2026, 3, 5);
    b.cliente = QStringLiteral("CLIENTE");
    b.empresa = QStringLiteral("EMPRESA");
    b.desconto = dec("10");
    b.baseComissao = dec("190");
    b.valorProdutos = dec("200");
    // Given as text and printed as it is: the net 9,50 does not come from the items, whose
    // commissions of 5 and 4 add up to the gross 9,00.
    b.comissaoVenda = QStringLiteral("9,50");
    b.comissaoTotal = dec("12.30");
    b.poTotal = dec("6.15");
    b.protocolo = 77;
    // 2 x (60 - 10 freight) at 5 % and 1 x 100 at 4 %.
    b.itens.push_back({QStringLiteral("PARAFUSO"), dec("2"), com::PrecoSemFreteItem(dec("60"), dec("10"), QStringLiteral("S")),
                       dec("5"), com::ComissaoItem(dec("2"), dec("50"), dec("5"))});
    // The last argument decides whether freight comes off the price: S gives 60 - 10 = 50 above, N
    // leaves 100 here although 7 is passed.
    b.itens.push_back({QStringLiteral("PORCA"), dec("1"), com::PrecoSemFreteItem(dec("100"), dec("7"), QStringLiteral("N")), dec("4"),
                       com::ComissaoItem(dec("1"), dec("100"), dec("4"))});
    // The first flag prints the S beside the name; the second puts the person under billing (true)
    // or receipt (false). Billing adds up to 3 + 1.5 = 4,50 % and 5.70 + 2.85 = 8,55. With
    // CARLOS's 1.65 and 3.75 that makes the document's 6,15 % and 12,30.
    b.pessoas[0] = {10, QStringLiteral("ANA"), false, true, dec("3"), dec("5.70")};
    b.pessoas[1] = {11, QStringLiteral("BRUNO"), true, true, dec("1.5"), dec("2.85")};
    b.pessoas[2] = {12, QStringLiteral("CARLOS"), false, false, dec("1.65"), dec("3.75")};

    // Builds a new layout form for each slip and loads the data before composing the pages. The
    // form is a child of the main window but is deleted here, so it does not stay until that
    // window goes.
    const auto texto = [this](const BorderoComissao& d, const QString& nome) {
        auto* layout = new Tfrmrel_detalhesComissao(mw.get());
        layout->Carrega(d);
        const QString pdf = QDir(pasta).filePath(nome);
        layout->GeraComposto().writePdf(pdf);
        delete layout;
        return simples(testsupport::pdfText(pdf));
    };
    const QString t = texto(b, QStringLiteral("bordero.pdf"));
    for (const char* esperado :
         {"Borderô de Comissões", "Nr Doc: 4321", "Cliente: CLIENTE", "PRODUTOS DO DOCUMENTO", "PARAFUSO", "50,00 5,00 % 5,00",
          "PORCA", "100,00 4,00 % 4,00", "Comissão Bruta: 9,00", "% Desconto: 5,00 %", "Comissão Líquida: 9,50",
          "CRÉDITOS NO FATURAMENTO", "ANA 3,00 % 5,70", "BRUNO S 1,50 % 2,85", "Total da Comissão no Faturamento: 4,50 % 8,55",
          "CRÉDITOS NO RECEBIMENTO", "CARLOS 1,65 % 3,75", "Total da Comissão no Recebimento: 1,65 % 3,75",
          "TOTAL DA COMISSÃO DO DOCUMENTO 6,15 % 12,30", "conforme controle Nº: 77"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado << "\n" << t.toStdString();

    // A zero products value gives 0 % of discount; without a protocol the line goes.
    b.valorProdutos = Decimal();
    b.protocolo = 0;
    const QString zero = texto(b, QStringLiteral("bordero-zero.pdf"));
    // The discount of 10 is still set; it is the division by a zero products value that has to be
    // avoided.
    EXPECT_TRUE(zero.contains(QStringLiteral("% Desconto: 0,00 %"))) << zero.toStdString();
    EXPECT_FALSE(zero.contains(QStringLiteral("conforme controle")));
}

}  // namespace

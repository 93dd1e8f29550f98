#include "finance/UnGestaoFinanceiraRelatorios.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <map>

// "3E. Relatórios" without a window: the grouped receipt's checks and
// texts, the bordereau's totals, and the documents workbook read back by
// the platform's reader and by LibreOffice.
namespace {

using platform::Decimal;
using platform::db::MemoryTable;

QString grU(const char* s) { return QString::fromUtf8(s); }
Decimal grV(const char* s) { return Decimal::fromSql(QLatin1String(s)); }

// A row of the search result with the values given by field name.
void grLinha(MemoryTable& mt, const std::map<QString, QVariant>& valores)
{
    std::vector<QVariant> linha(mt.fields().size());
    for (const auto& [campo, valor] : valores) {
        const int c = mt.fieldIndex(campo);
        ASSERT_GE(c, 0) << campo.toStdString();
        linha[size_t(c)] = valor;
    }
    mt.append(linha);
}

QVariant grDec(const char* s) { return QVariant::fromValue(grV(s)); }

MemoryTable grTabela()
{
    MemoryTable mt;
    finance::PreparaResultadoGestao(mt);
    return mt;
}

// A client with a CNPJ and a supplier with a CPF; company 1 is the firm.
class RelatoriosGestao : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        testsupport::execute({
            QStringLiteral("update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF)"
                           " values (1, 'FIRMA MODELO LTDA', 'FIRMA', 'S', 'J', '11222333000181')"),
            QStringLiteral("update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF)"
                           " values (9201, 'CLIENTE BOM LTDA', 'CLIENTE', 'J', '44555666000199')"),
            QStringLiteral("update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF)"
                           " values (9202, 'JOAO FORNECEDOR', 'JOAO', 'F', '12345678909')"),
            QStringLiteral("update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA)"
                           " values (9203, 'SEM DOCUMENTO', 'SEM', 'F')"),
        });
        shared::mainConnection().IBTransaction.commit();
    }
    static platform::db::Transaction& tr() { return shared::mainConnection().IBT_Gen; }
};

TEST_F(RelatoriosGestao, GroupedReceiptOfTheScope)
{
    const QDate dia(2025, 3, 10);
    // Two receivables of one client paid the same day: 200,00 in words, the
    // client as payer, the firm's letterhead.
    MemoryTable mt = grTabela();
    for (const char* valor : {"150", "50"})
        grLinha(mt, {{QStringLiteral("id_financeiro"), 1}, {QStringLiteral("id_empresa"), 1}, {QStringLiteral("id_pessoa"), 9201},
                     {QStringLiteral("id_tp_mov_financ"), 2}, {QStringLiteral("dt_baixa"), dia}, {QStringLiteral("vlbaixa"), grDec(valor)},
                     {QStringLiteral("documento"), QStringLiteral("NF 1")}});
    EXPECT_EQ(finance::VerificaReciboAgrupado(mt), std::nullopt);
    EXPECT_EQ(finance::SomaValorBaixaDocumentos(mt), grV("200"));
    finance::DadosReciboAgrupado d = finance::MontaReciboAgrupado(tr(), mt, QStringLiteral("RECIBO"), QDate(2025, 4, 1));
    EXPECT_EQ(d.valorPago, QStringLiteral("200,00"));
    EXPECT_EQ(d.texto, grU(" Recebemos de CLIENTE BOM LTDA, inscrita no CNPJ com o número 44.555.666/0001-99, a importância de "
                           "Duzentos Reais , referente aos documentos abaixo:"));
    EXPECT_TRUE(d.cabecalho);
    EXPECT_EQ(d.idPessoa, 1);
    EXPECT_EQ(d.emissor.nome, QStringLiteral("FIRMA MODELO LTDA"));
    EXPECT_EQ(d.linhas.size(), 2u);
    EXPECT_TRUE(d.localData.endsWith(grU("10 de Março de 2025."))) << d.localData.toStdString();

    // Payables: the firm pays, the creditor issues, no letterhead; a person
    // with a CPF; one without a number gets no number clause.
    const struct {
        int pessoa;
        int tipo;
        const char* texto;
    } pagamentos[] = {
        {9202, 1, " Recebemos de FIRMA MODELO LTDA, inscrita no CNPJ com o número 11.222.333/0001-81, a importância de Cinquenta Reais ,"
                  " referente aos documentos abaixo:"},
        {9203, 5, " Recebemos de FIRMA MODELO LTDA, inscrita no CNPJ com o número 11.222.333/0001-81, a importância de Cinquenta Reais ,"
                  " referente aos documentos abaixo:"},
    };
    for (const auto& p : pagamentos) {
        MemoryTable pag = grTabela();
        grLinha(pag, {{QStringLiteral("id_empresa"), 1}, {QStringLiteral("id_pessoa"), p.pessoa}, {QStringLiteral("id_tp_mov_financ"), p.tipo},
                      {QStringLiteral("vlbaixa"), grDec("50")}});
        const auto r = finance::MontaReciboAgrupado(tr(), pag, QStringLiteral("RECIBO"), dia);
        EXPECT_FALSE(r.cabecalho);
        EXPECT_EQ(r.idPessoa, p.pessoa);
        EXPECT_EQ(r.texto, grU(p.texto));
    }
    // A new installation's own company has no name yet: the receipt is
    // refused before printing, saying where the data go.
    testsupport::execute({QStringLiteral("update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values"
                                         " (9204, '', 'NOVA', 'S')")});
    MemoryTable nova = grTabela();
    grLinha(nova, {{QStringLiteral("id_empresa"), 9204}, {QStringLiteral("id_pessoa"), 9201}, {QStringLiteral("id_tp_mov_financ"), 2},
                   {QStringLiteral("vlbaixa"), grDec("10")}});
    platform::ui::Script::clearShown();
    EXPECT_THROW(finance::MontaReciboAgrupado(shared::mainConnection().IBTransaction, nova, QStringLiteral("RECIBO"), dia),
                 platform::SilentAbort);
    ASSERT_FALSE(platform::ui::Script::shown().empty());
    EXPECT_TRUE(platform::ui::Script::shown().back().text.contains(QStringLiteral("menu Pessoas > Pessoas")));
    shared::mainConnection().IBTransaction.rollback();
    EXPECT_EQ(finance::MontaTextoRecibo(tr(), 9202, grV("1.5")),
              grU(" Recebemos de JOAO FORNECEDOR, inscrita no CPF com o número 123.456.789-09, a importância de Um Real, e Cinquenta "
                  "Centavos , referente aos documentos abaixo:"));
    EXPECT_EQ(finance::MontaTextoRecibo(tr(), 9203, grV("1")),
              grU(" Recebemos de SEM DOCUMENTO, a importância de Um Real , referente aos documentos abaixo:"));
}

TEST(RelatoriosGestaoRegras, ReceiptChecksInTheirOrder)
{
    const QDate dia(2025, 3, 10);
    const struct {
        const char* caso;
        std::map<QString, QVariant> segundo;
        const char* mensagem;  // null: passes
    } casos[] = {
        {"same day", {{QStringLiteral("dt_baixa"), dia}}, nullptr},
        {"different payoff days", {{QStringLiteral("dt_baixa"), dia.addDays(1)}},
         "Todos os documentos do Recibo Agrupado devem ter a mesma data de baixa"},
        {"one open", {{QStringLiteral("dt_baixa"), QVariant()}}, "Todos os documentos do Recibo Agrupado devem ter a mesma data de baixa"},
        {"another company", {{QStringLiteral("id_empresa"), 2}, {QStringLiteral("dt_baixa"), dia.addDays(1)}},
         "Todos os documentos do Recibo Agrupado devem ser da mesma Nossa Zodurad"},
        {"another person", {{QStringLiteral("id_pessoa"), 8}}, "Todos os documentos do Recibo Agrupado devem ser do mesmo Credor / Devedor"},
        {"another type", {{QStringLiteral("id_tp_mov_financ"), 4}},
         "Todos os documentos do Recibo Agrupado devem ser do mesmo tipo de movimento financeiro"},
    };
    for (const auto& c : casos) {
        MemoryTable mt = grTabela();
        std::map<QString, QVariant> base{{QStringLiteral("id_empresa"), 1}, {QStringLiteral("id_pessoa"), 7},
                                         {QStringLiteral("id_tp_mov_financ"), 2}, {QStringLiteral("dt_baixa"), dia}};
        grLinha(mt, base);
        for (const auto& [k, v] : c.segundo)
            base[k] = v;
        grLinha(mt, base);
        const auto r = finance::VerificaReciboAgrupado(mt);
        if (c.mensagem)
            EXPECT_EQ(r.value_or(QString()), grU(c.mensagem)) << c.caso;
        else
            EXPECT_EQ(r, std::nullopt) << c.caso;
    }
    // Two open documents agree on their missing payoff date.
    MemoryTable abertos = grTabela();
    for (int i = 0; i < 2; ++i)
        grLinha(abertos, {{QStringLiteral("id_empresa"), 1}, {QStringLiteral("id_pessoa"), 7}, {QStringLiteral("id_tp_mov_financ"), 2}});
    EXPECT_EQ(finance::VerificaReciboAgrupado(abertos), std::nullopt);
}

TEST(RelatoriosGestaoRegras, BordereauTotalsByPairOfTypes)
{
    const struct {
        const char* caso;
        std::vector<std::pair<int, const char*>> documentos;  // type, valor
        const char* resultado[3];
        const char* qtde[3];
        bool faixas[3];
    } casos[] = {
        {"receipts 300, payments 500", {{2, "300"}, {1, "500"}}, {"200,00 (D)", "0,00 (C)", "0,00 (C)"}, {"2", "0", "0"}, {true, false, false}},
        {"receipts 500, payments 500", {{2, "200"}, {2, "300"}, {1, "500"}}, {"0,00 (C)", "0,00 (C)", "0,00 (C)"}, {"3", "0", "0"},
         {true, false, false}},
        {"to confirm and without movement, early receipts listed only",
         {{4, "1234.5"}, {3, "34.5"}, {6, "10"}, {5, "25"}, {8, "999"}},
         {"0,00 (C)", "1.200,00 (C)", "15,00 (D)"},
         {"0", "2", "2"},
         {false, true, true}},
    };
    for (const auto& c : casos) {
        MemoryTable mt = grTabela();
        for (const auto& [tipo, valor] : c.documentos)
            grLinha(mt, {{QStringLiteral("id_tp_mov_financ"), tipo}, {QStringLiteral("valor"), grDec(valor)},
                         {QStringLiteral("credordevedor"), QStringLiteral("P")}});
        const finance::DadosBorderoDocumentos d = finance::MontaBorderoDocumentos(mt, QStringLiteral("Borderô"));
        EXPECT_EQ(d.linhas.size(), c.documentos.size()) << c.caso;
        for (int f = 0; f < 3; ++f) {
            EXPECT_EQ(d.faixas[size_t(f)].resultado, QLatin1String(c.resultado[f])) << c.caso << " " << f;
            EXPECT_EQ(d.faixas[size_t(f)].qtde, QLatin1String(c.qtde[f])) << c.caso << " " << f;
            EXPECT_EQ(d.faixas[size_t(f)].imprime, c.faixas[f]) << c.caso << " " << f;
        }
    }
}

// --- the documents workbook ---------------------------------------------------------------------

class PlanilhaDocumentos : public ::testing::Test {
protected:
    QString pasta = testsupport::workFolder(QStringLiteral("planilha-documentos"));

    static MemoryTable tabela()
    {
        MemoryTable mt = grTabela();
        grLinha(mt, {{QStringLiteral("credordevedor"), grU("JOSÉ & FILHOS")},
                     {QStringLiteral("documento"), QStringLiteral("00123")},
                     {QStringLiteral("vlbaixa"), grDec("1234.56")},
                     {QStringLiteral("SG_TP_MOV_FINANC"), QStringLiteral("REC")},
                     {QStringLiteral("dtemissao"), QDate(2025, 3, 1)},
                     {QStringLiteral("vencimento"), QDate(2025, 3, 31)},
                     {QStringLiteral("dt_baixa"), QDate(2025, 3, 30)},
                     {QStringLiteral("DS_HISTORICO"), QStringLiteral("=1+1")},
                     {QStringLiteral("NO_EDI_ARQUIVO_COB"), 7},
                     {QStringLiteral("ds_motivo_financ"), QStringLiteral("VENDAS")}});
        // Not settled: "Baixa" stays empty.
        grLinha(mt, {{QStringLiteral("credordevedor"), QStringLiteral("OUTRO")},
                     {QStringLiteral("documento"), QStringLiteral("9")},
                     {QStringLiteral("vlbaixa"), grDec("-10")},
                     {QStringLiteral("vencimento"), QDate(2025, 4, 30)}});
        return mt;
    }
};

TEST_F(PlanilhaDocumentos, SheetsCellsAndTheSummaryReadBack)
{
    namespace wb = platform::workbook;
    finance::TotaisGestao t;
    t.porTipo[1] = grV("10");
    t.porTipo[2] = grV("1234.56");
    t.saldoInicial = grV("100");
    t.saldoFinal = grV("1324.56");
    MemoryTable mt = tabela();
    const QString caminho = QDir(pasta).filePath(QStringLiteral("Documentos Financeiros.xlsx"));

    // All six further totals zero: four summary lines.
    finance::ExportaPlanilhaDocumentos(caminho, mt, finance::ResumoPlanilhaDocumentos(t));
    {
        wb::Reader livro(caminho);
        EXPECT_EQ(livro.sheetNames(), (QStringList{QStringLiteral("Movimentos"), QStringLiteral("Resumos")}));
        const wb::SheetContents mov = livro.sheet(0);
        EXPECT_EQ(mov.text(0, 0), QStringLiteral("Credor / Devedor"));
        EXPECT_EQ(mov.text(0, 19), QStringLiteral("Motivo Movimento"));
        EXPECT_TRUE(mov.cell(0, 0)->bold);
        EXPECT_EQ(mov.cell(1, 1)->type, wb::CellType::Text);
        EXPECT_EQ(mov.text(1, 1), QStringLiteral("00123"));
        EXPECT_EQ(mov.cell(1, 9)->type, wb::CellType::Text);
        EXPECT_EQ(mov.text(1, 9), QStringLiteral("=1+1"));
        EXPECT_EQ(mov.cell(1, 2)->type, wb::CellType::Number);
        EXPECT_DOUBLE_EQ(mov.cell(1, 2)->number, 1234.56);
        EXPECT_EQ(mov.cell(1, 2)->numberFormat, wb::maskFormatCode(QString::fromUtf8(finance::kMascaraValorPlanilha)));
        EXPECT_EQ(mov.cell(1, 4)->type, wb::CellType::Date);
        EXPECT_EQ(mov.cell(1, 4)->dateTime.date(), QDate(2025, 3, 1));
        EXPECT_EQ(mov.cell(1, 6)->dateTime.date(), QDate(2025, 3, 30));
        EXPECT_EQ(mov.text(1, 11), QStringLiteral("7"));
        EXPECT_EQ(mov.cell(2, 6), nullptr) << "a title without settlement leaves Baixa empty";
        EXPECT_EQ(mov.rowCount(), 3);
        EXPECT_FALSE(mov.columnWidths.empty());
        const wb::SheetContents res = livro.sheet(QStringLiteral("Resumos"));
        EXPECT_EQ(res.rowCount(), 4);
        EXPECT_EQ(res.text(0, 0), QStringLiteral("Saldo Anterior"));
        EXPECT_EQ(res.text(3, 0), QStringLiteral("Saldo Final"));
        EXPECT_DOUBLE_EQ(res.cell(3, 1)->number, 1324.56);
        EXPECT_TRUE(res.cell(2, 0)->bold);
    }

    // Two further totals above zero: after an empty row, in their order.
    t.porTipo[6] = grV("5");
    t.porTipo[3] = grV("7");
    finance::ExportaPlanilhaDocumentos(caminho, mt, finance::ResumoPlanilhaDocumentos(t));
    const wb::SheetContents res = wb::Reader(caminho).sheet(1);
    EXPECT_EQ(res.rowCount(), 7);
    EXPECT_EQ(res.cell(4, 0), nullptr);
    EXPECT_EQ(res.text(5, 0), QStringLiteral("Total de Pagamentos a Confirmar"));
    EXPECT_EQ(res.text(6, 0), QStringLiteral("Total de Recebimentos Sem Movimento"));

    // LibreOffice reads the same: every sheet to CSV, cells as shown. Its
    // fresh profile reads in English separators, so the mask shows
    // "1,234.56" and a negative amount in parentheses.
    const QString saida = QDir(pasta).filePath(QStringLiteral("csv"));
    QDir().mkpath(saida);
    QProcess lo;
    lo.setWorkingDirectory(pasta);
    lo.setProcessEnvironment([&] {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), pasta);
        return env;
    }());
    lo.start(QStringLiteral("soffice"), {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                         QStringLiteral("-env:UserInstallation=file://") + pasta + QStringLiteral("/lo"),
                                         QStringLiteral("--convert-to"),
                                         QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76,1,,1046,false,true,true,false,false,-1"),
                                         QStringLiteral("--outdir"), saida, caminho});
    ASSERT_TRUE(lo.waitForStarted(30000)) << "soffice (libreoffice-calc) is needed";
    ASSERT_TRUE(lo.waitForFinished(180000));
    const auto le = [&](const char* folha) {
        QFile f(QDir(saida).filePath(QStringLiteral("Documentos Financeiros-%1.csv").arg(QLatin1String(folha))));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')) : QStringList();
    };
    const QStringList movimentos = le("Movimentos");
    ASSERT_GE(movimentos.size(), 3) << QDir(saida).entryList().join(QLatin1Char(' ')).toStdString()
                                    << lo.readAllStandardError().toStdString();
    EXPECT_TRUE(movimentos[0].startsWith(grU("Credor / Devedor;Nº Doc;Valor;Tipo;Emissão;Vencimento;Baixa;Extrato")))
        << movimentos[0].toStdString();
    EXPECT_TRUE(movimentos[1].startsWith(grU("JOSÉ & FILHOS;00123;1,234.56;REC;01/03/2025;31/03/2025;30/03/2025;;;=1+1;;7;")))
        << movimentos[1].toStdString();
    EXPECT_TRUE(movimentos[2].startsWith(QStringLiteral("OUTRO;9;(10.00);;;30/04/2025;;"))) << movimentos[2].toStdString();
    const QStringList resumos = le("Resumos");
    ASSERT_GE(resumos.size(), 7);
    EXPECT_EQ(resumos[0].trimmed(), QStringLiteral("Saldo Anterior;100.00"));
    EXPECT_EQ(resumos[4].trimmed(), QStringLiteral(";"));
    EXPECT_EQ(resumos[5].trimmed(), QStringLiteral("Total de Pagamentos a Confirmar;7.00"));
}

TEST_F(PlanilhaDocumentos, AWorkbookThatCannotBeWrittenLeavesNothing)
{
    MemoryTable mt = tabela();
    const QString caminho = QDir(pasta).filePath(QStringLiteral("sem-pasta/planilha.xlsx"));
    EXPECT_THROW(finance::ExportaPlanilhaDocumentos(caminho, mt, {}), platform::workbook::WorkbookError);
    EXPECT_FALSE(QFile::exists(caminho));
}

}  // namespace

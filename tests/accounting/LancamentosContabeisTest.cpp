#include "accounting/UnLancamentosContabeis.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "shared/MainConnection.h"
#include "shared/UnProgresso.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::Decimal;
using platform::ui::Script;
using accounting::LinhaLancamento;
using accounting::MovimentoContabil;

namespace {

Decimal d(const char* v) { return Decimal::fromSql(QString::fromLatin1(v)); }

// A payment of 1,000.00 on 05/03/2026 from the account "1.1.1" of company 9101.
MovimentoContabil pagamento()
{
    MovimentoContabil m;
    m.idFinanceiro = 12345;
    m.tipo = 1;
    m.idEmpresa = 9101;
    m.noDocumento = QStringLiteral("NF 10");
    m.nmPessoa = QStringLiteral("Fornecedor Um ");
    m.dsHistorico = QStringLiteral("Compra ");
    m.dtExtrato = QDate(2026, 3, 5);
    m.vlDocumento = d("1000.00");
    m.vlBaixa = d("1000.00");
    m.contaDestino = QStringLiteral("1.1.1");
    m.empresaContabil = QStringLiteral("77");
    m.contaMotivo = QStringLiteral("4.1");
    m.contaFornecedor = QStringLiteral("2.1.9");
    m.contaCliente = QStringLiteral("1.2.9");
    return m;
}

accounting::ContasItensContabeis itens()
{
    return {{{9101, 1}, {QStringLiteral("P1"), QStringLiteral("R1"), QStringLiteral("DESCONTO")}},
            {{9101, 11}, {QStringLiteral("P11"), QStringLiteral("R11"), QStringLiteral("CORREÇÃO MONETÁRIA (PASSIVA)")}},
            {{9101, 13}, {QStringLiteral("P13"), QStringLiteral("R13"), QStringLiteral("JUROS")}}};
}

LinhaLancamento linha(const char* debito, const char* credito, const char* valor, const QString& historico)
{
    return {QDate(2026, 3, 5), QString::fromUtf8(debito), QString::fromUtf8(credito), d(valor), historico, QStringLiteral("77")};
}

TEST(MontaLancamentosContabeis, RowsOfPaymentsReceiptsAndTransfers)
{
    const QString doc = QStringLiteral(" Doc NF 10 - Fornecedor Um - Compra (ID 12.345)");
    struct Caso {
        const char* nome;
        std::function<void(MovimentoContabil&)> muda;
        std::vector<LinhaLancamento> esperado;
    };
    const Caso casos[] = {
        {"retentions leave the value and give no rows",
         [](MovimentoContabil& m) { m.retencoes = d("25.00"); },
         {linha("4.1", "1.1.1", "975.00", doc)}},
        {"interest then discount",
         [](MovimentoContabil& m) {
             m.vlJuros = d("10.00");
             m.vlDesconto = d("2.00");
         },
         {linha("4.1", "1.1.1", "1000.00", doc), linha("P13", "1.1.1", "10.00", QStringLiteral("JUROS (ID 12.345)")),
          linha("1.1.1", "R1", "2.00", QStringLiteral("DESCONTO (ID 12.345)"))}},
        {"negative monetary correction is a reduction",
         [](MovimentoContabil& m) { m.vlMonetaria = d("-5.00"); },
         {linha("4.1", "1.1.1", "1000.00", doc),
          linha("1.1.1", "R11", "5.00", QStringLiteral("CORREÇÃO MONETÁRIA (PASSIVA) (ID 12.345)"))}},
        {"motive without account takes the supplier's",
         [](MovimentoContabil& m) { m.contaMotivo.clear(); },
         {linha("2.1.9", "1.1.1", "1000.00", doc)}},
        {"neither leaves the cell empty",
         [](MovimentoContabil& m) { m.contaMotivo.clear(), m.contaFornecedor.clear(); },
         {linha("", "1.1.1", "1000.00", doc)}},
        {"a receipt takes the client's account, credit side",
         [](MovimentoContabil& m) {
             m.tipo = 2;
             m.contaMotivo.clear();
             m.vlJuros = d("10.00");
         },
         {linha("1.1.1", "1.2.9", "1000.00", doc), linha("1.1.1", "R13", "10.00", QStringLiteral("JUROS (ID 12.345)"))}},
        {"a transfer of one holder, outgoing side",
         [](MovimentoContabil& m) {
             m.transferencia = true;
             m.titularDestino = m.titularOrigem = 9101;
             m.idDocOrigem = 12346;
             m.contaOrigem = QStringLiteral("1.1.2");
             m.vlBaixa = d("300.00");
         },
         {linha("1.1.2", "1.1.1", "300.00", QStringLiteral("Compra (ID 12.345 p/ 12.346)"))}},
        {"its incoming side gives nothing",
         [](MovimentoContabil& m) {
             m.transferencia = true;
             m.tipo = 2;
             m.titularDestino = m.titularOrigem = 9101;
         },
         {}},
        {"a transfer between holders gives nothing",
         [](MovimentoContabil& m) {
             m.transferencia = true;
             m.titularDestino = 9101;
             m.titularOrigem = 9102;
         },
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        MovimentoContabil m = pagamento();
        c.muda(m);
        const std::vector<LinhaLancamento> r = accounting::MontaLancamentosContabeis({m}, itens());
        ASSERT_EQ(r.size(), c.esperado.size());
        for (size_t i = 0; i < r.size(); ++i) {
            EXPECT_EQ(r[i].debito, c.esperado[i].debito) << i;
            EXPECT_EQ(r[i].credito, c.esperado[i].credito) << i;
            EXPECT_EQ(r[i].valor, c.esperado[i].valor) << i;
            EXPECT_EQ(r[i].historico, c.esperado[i].historico) << i;
            EXPECT_EQ(r[i], c.esperado[i]) << i;
        }
    }
}

TEST(MontaLancamentosContabeis, IdsAreGroupedByThousands)
{
    EXPECT_EQ(accounting::IdLancamento(7), QStringLiteral("7"));
    EXPECT_EQ(accounting::IdLancamento(12345), QStringLiteral("12.345"));
    EXPECT_EQ(accounting::IdLancamento(1234567), QStringLiteral("1.234.567"));
}

// Company 9101 (code 77) holds accounts 91 ("Banco X", 1.1.1) and 92
// (1.1.2); 9301 is someone else's. Motive 501 (account 4.1 for 9101),
// 502 a transfer. Supplier 9201.
class LancamentosContabeis : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF, CD_EMPRESA_SISTEMA_CONTABIL)"
            " values (9101, 'Nossa Matriz Ltda', 'MATRIZ', 'S', '11222333000181', '77')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9102, 'Sem Codigo', 'SEM', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (9201, 'Fornecedor Um', 'UM')",
            "insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_CONTA_CONTABIL) values (91, 'Banco X', 9101, '1.1.1')",
            "insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_CONTA_CONTABIL) values (92, 'Caixa', 9101, '1.1.2')",
            "insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_CONTA_CONTABIL) values (93, 'Alheia', 9201, '9.9')",
            "insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (94, 'Sem conta', 9101)",
            "insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_CONTA_CONTABIL) values (95, 'Sem empresa', 9102, '1.5')",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, CT_TRANSFERENCIA) values (501, 'Compras', 1, 'N')",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, CT_TRANSFERENCIA) values (502, 'Transf', 1, 'S')",
            "insert into CAD_MOTIVO_CONTABIL (ID_MOTIVO_CONTABIL, ID_EMPRESA, ID_MOTIVO_FINANC, CD_CONTA_CONTABIL) values (1, 9101, 501, '4.1')",
            "update or insert into FIX_INFORMACAO_CONTABIL (ID_INFORMACAO_CONTABIL, DS_INFORMACAO_CONTABIL) values (13, 'JUROS')",
            "insert into CAD_CONTA_CONTABIL_ESPECIFICA (ID_CONTA_CONTABIL_ESPECIFICA, ID_EMPRESA, ID_INFORMACAO_CONTABIL,"
            " CD_CONTA_CONTABIL_PAGTO, CD_CONTA_CONTABIL_RECEBTO) values (1, 9101, 13, 'P13', 'R13')",
            // settled: a payment with interest, the two sides of a transfer
            "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO,"
            " DT_VENCTO, DT_BAIXA, DT_EXTRATO, VL_DOCUMENTO, VL_BAIXA, VL_JUROS, VL_IRRF, ID_SITUACAO_COBRANCA, ID_CONTA,"
            " NO_DOCUMENTO, DS_HISTORICO) values (12345, 9201, 9101, 501, 1, '2026-03-01', '2026-03-01', '2026-03-05',"
            " '2026-03-05', 1000, 1010, 10, 15, 1, 91, 'NF 10', 'Compra')",
            "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO,"
            " DT_VENCTO, DT_BAIXA, DT_EXTRATO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, ID_CONTA, ID_DOC_ORIGEM,"
            " NO_DOCUMENTO, DS_HISTORICO) values (12350, 9101, 9101, 502, 1, '2026-03-10', '2026-03-10', '2026-03-10',"
            " '2026-03-10', 300, 300, 1, 91, 12351, 'T1', 'Para o caixa')",
            "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO,"
            " DT_VENCTO, DT_BAIXA, DT_EXTRATO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, ID_CONTA, ID_DOC_ORIGEM,"
            " NO_DOCUMENTO, DS_HISTORICO) values (12351, 9101, 9101, 502, 2, '2026-03-10', '2026-03-10', '2026-03-10',"
            " '2026-03-10', 300, 300, 1, 92, 12350, 'T1', 'Para o caixa')",
            // open, and settled in another month
            "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO,"
            " DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA, ID_CONTA, NO_DOCUMENTO) values (12360, 9201, 9101, 501, 1,"
            " '2026-04-01', '2026-04-20', 50, 1, 91, 'ABERTO')",
            "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO,"
            " DT_VENCTO, DT_BAIXA, DT_EXTRATO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, ID_CONTA, NO_DOCUMENTO)"
            " values (12361, 9201, 9101, 501, 1, '2026-02-01', '2026-02-20', '2026-02-20', '2026-02-20', 70, 70, 1, 91, 'FEV')",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        ASSERT_TRUE(pasta_.isValid());
        platform::setProgramFolder(pasta_.path() + QLatin1Char('/'));
    }
    void TearDown() override
    {
        Script::uninstall();
        DatabaseSuite::TearDown();
    }
    template <typename F>
    static QString recusa(F acao)
    {
        Script::clearShown();
        try {
            acao();
        } catch (const platform::SilentAbort&) {
            return Script::shown().empty() ? QStringLiteral("<sem mensagem>") : Script::shown().back().text;
        }
        return QStringLiteral("<não recusou>");
    }
    QString pastaContabilidade() const { return pasta_.filePath(QStringLiteral("Contabilidade")); }
    QTemporaryDir pasta_;
};

// What the general progress window was told.
struct ProgressoGeralLancamentos : shared::ProgressDisplay {
    ProgressoGeralLancamentos() { shared::setProgressDisplay(shared::ProgressKind::General, this); }
    ~ProgressoGeralLancamentos() override { shared::setProgressDisplay(shared::ProgressKind::General, nullptr); }
    void show() override { ++mostrado; }
    void setUp(const QString& caption, const QString& title, const QString& footer, int, int maximum) override
    {
        textos << caption << title << footer;
        faixa = maximum;
    }
    void step() override { ++passos; }
    void close() override { ++fechado; }
    int mostrado = 0, fechado = 0, passos = 0, faixa = -1;
    QStringList textos;
};

TEST_F(LancamentosContabeis, TheWorkbookReadBackByTheSpreadsheetHoldsTheEntries)
{
    const QString nome = accounting::NomePlanilhaLancamentos(QStringLiteral("03/2026"), QStringLiteral("Banco X"));
    EXPECT_EQ(nome, QStringLiteral("Lançamentos Contábeis 03-2026 - Banco X"));
    ProgressoGeralLancamentos progresso;
    const QString arquivo = accounting::GeraPlanilhaLancamentos(91, QStringLiteral("03/2026"), nome);
    EXPECT_EQ(arquivo, QDir(pastaContabilidade()).filePath(nome + QStringLiteral(".xlsx")));
    // The general progress window, a step a line, closed at the end.
    EXPECT_EQ(progresso.textos,
              (QStringList{QStringLiteral("Aguarde ..."), QStringLiteral("Gerando Planilha..."), QStringLiteral("Aguarde o processamento...")}));
    EXPECT_EQ(progresso.faixa, 3);
    EXPECT_EQ(progresso.passos, 3);
    EXPECT_EQ(progresso.mostrado, 1);
    EXPECT_EQ(progresso.fechado, 1);
    QProcess soffice;
    soffice.start(QStringLiteral("soffice"),
                  {QStringLiteral("--headless"), QStringLiteral("-env:UserInstallation=file://") + pasta_.filePath(QStringLiteral("perfil")),
                   QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"),
                   QStringLiteral("--outdir"), pasta_.path(), arquivo});
    ASSERT_TRUE(soffice.waitForFinished(120000));
    QFile csv(pasta_.filePath(nome + QStringLiteral(".csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << soffice.readAllStandardError().toStdString();
    const QStringList linhas = QString::fromUtf8(csv.readAll()).split(QStringLiteral("\n"), Qt::SkipEmptyParts);
    const QStringList esperado{
        QStringLiteral("Data,Cód. Conta Débito,Cód. Conta Crédito,Valor,Cód. Histórico,Complemento Histórico,Inicia Lote,Código Matriz/Filial"),
        QStringLiteral("05/03/2026,4.1,1.1.1,985.00,1, Doc NF 10 - Fornecedor Um - Compra (ID 12.345),1,77"),
        QStringLiteral("05/03/2026,P13,1.1.1,10.00,1,JUROS (ID 12.345),1,77"),
        QStringLiteral("10/03/2026,1.1.2,1.1.1,300.00,1,Para o caixa (ID 12.350 p/ 12.351),1,77"),
    };
    ASSERT_EQ(linhas.size(), esperado.size()) << linhas.join(QLatin1Char('|')).toStdString();
    for (int i = 0; i < linhas.size(); ++i)
        // the spreadsheet quotes some texts that could read as numbers
        EXPECT_EQ(QString(linhas[i]).remove(QLatin1Char('"')).trimmed(), esperado[i]) << i;
}

TEST_F(LancamentosContabeis, RefusalsComeBeforeAnyWorkbook)
{
    const struct {
        const char* caso;
        int conta;
        const char* mes;
        QString mensagem;
    } casos[] = {
        {"no account", 0, "03/2026", QStringLiteral("Informe a Conta Corrente")},
        {"holder not own", 93, "03/2026", QStringLiteral("O titular da Conta Corrente deve ser da categoria Nossa Zodurad")},
        {"account without code", 94, "03/2026",
         QStringLiteral("Informe a Conta Contábil no cadastro desta Conta Corrente (Contas Correntes > Contas Correntes, aba"
                        " \"1.Dados Gerais\", campo \"Conta Contábil\")")},
        {"company without code", 95, "03/2026",
         QStringLiteral("Informe o Código da Zodurad no Sistema Contábil no cadastro desta Nossa Zodurad (Pessoas, aba"
                        " \"3.Dados Específicos\", quadro \"(3E) Nossa empresa\", campo \"Código da Zodurad no Sistema"
                        " Contábil\")")},
        {"invalid month", 91, "13/2026", QStringLiteral("Informe um Mês/Ano válido (mm/aaaa)")},
        {"blank month", 91, "  /    ", QStringLiteral("Informe um Mês/Ano válido (mm/aaaa)")},
        {"only open documents", 91, "04/2026", QStringLiteral("Nenhum registro encontrado!")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(recusa([&] { accounting::GeraPlanilhaLancamentos(c.conta, QString::fromLatin1(c.mes), QStringLiteral("Plan")); }),
                  c.mensagem);
        EXPECT_FALSE(QFileInfo::exists(QDir(pastaContabilidade()).filePath(QStringLiteral("Plan.xlsx"))));
    }
}

TEST_F(LancamentosContabeis, AWorkbookThatCannotBeReplacedIsRefusedAndKept)
{
    // A folder holding the workbook's name cannot be deleted.
    ASSERT_TRUE(QDir().mkpath(QDir(pastaContabilidade()).filePath(QStringLiteral("Pasta.xlsx"))));
    EXPECT_EQ(recusa([] { accounting::GeraPlanilhaLancamentos(91, QStringLiteral("03/2026"), QStringLiteral(" Pasta ")); }),
              QStringLiteral("Não foi possivel deletar o arquivo Pasta\rFeche este arquivo caso esteja em uso."));
    EXPECT_TRUE(QFileInfo(QDir(pastaContabilidade()).filePath(QStringLiteral("Pasta.xlsx"))).isDir());

    // A name longer than the file system takes: no workbook is made.
    const QString longo(300, QLatin1Char('x'));
    EXPECT_EQ(recusa([&] { accounting::GeraPlanilhaLancamentos(91, QStringLiteral("03/2026"), longo); }),
              QStringLiteral("Não foi possível criar o arquivo solicitado. Altere o nome da planilha e tente novamente."));
    EXPECT_EQ(QDir(pastaContabilidade()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(LancamentosContabeis, TheNameStaysInsideTheFolder)
{
    const struct {
        QString nome, arquivo;
    } casos[] = {
        {QStringLiteral("../../etc/x"), QStringLiteral("etcx.xlsx")},
        {QStringLiteral("a:b*c?"), QStringLiteral("abc.xlsx")},
        {QStringLiteral(" Lançamentos "), QStringLiteral("Lançamentos.xlsx")},
    };
    for (const auto& c : casos)
        EXPECT_EQ(accounting::CaminhoPlanilhaLancamentos(c.nome), QDir(pastaContabilidade()).filePath(c.arquivo));
    EXPECT_EQ(recusa([] { accounting::CaminhoPlanilhaLancamentos(QStringLiteral("..")); }), QStringLiteral("Informe o Nome da Planilha"));
}

}  // namespace

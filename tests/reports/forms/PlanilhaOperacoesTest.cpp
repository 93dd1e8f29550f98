#include "exchange/UnPastasNFe.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "reports/UnPlanilhaOperacoes.h"
#include "reports/forms/ReportsForms.h"
#include "reports/forms/UnRelatorioEntradaSaida.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnLog.h"
#include "support/forms/ScreenSuite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace planilha_operacoes {

namespace wb = platform::workbook;
using platform::ui::Script;

platform::db::Transaction& tr() { return shared::mainConnection().IBTransaction; }

const char* const kChave213 = "NFe35260312345678000195550010000002131000002131";
const char* const kChave209 = "NFe35260412345678000195550010000002091000002091";

// Companies 1 (CNPJ 12345678000195, "MATRIZ LTDA") and 5 ("FILIAL LTDA"),
// client 2, sellers 3 and 4 (user 50 sees only seller 3's documents).
// Operation types: 20 own sale that prints its document, 21 own sale that
// prints nothing, 30 a document of others. Documents 201..213 each fire one
// warning of the audit (213 none, its NF-e authorised with its XML in the
// backup of March 2026); 301, 302 (company 1, series G, numbers 10 and 13),
// 303 (company 1, series Z, 20) and 304 (company 5, series Z, 25) are clean.
class PlanilhaOperacoes : public testsupport::ScreenSuite {
protected:
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            "update or insert into FIX_ST_NF (ID_ST_NF, NM_ST_NF) values (1, 'ABERTO') matching (ID_ST_NF)",
            "update or insert into FIX_ST_NF (ID_ST_NF, NM_ST_NF) values (2, 'FECHADO') matching (ID_ST_NF)",
            "update or insert into FIX_ST_NF (ID_ST_NF, NM_ST_NF) values (3, 'IMPRESSO') matching (ID_ST_NF)",
            "update or insert into FIX_ST_NF (ID_ST_NF, NM_ST_NF) values (4, 'CANCELADO') matching (ID_ST_NF)",
            "update or insert into FIX_TP_MOV_ESTOQUE (ID_TP_MOV_ESTOQUE, DS_TP_MOV_ESTOQUE) values (2, 'SAIDA') matching (ID_TP_MOV_ESTOQUE)",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF)"
            " values (1, 'MATRIZ LTDA', 'MATRIZ', 'S', 'J', '12345678000195')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF)"
            " values (5, 'FILIAL LTDA', 'FILIAL', 'S', 'J', '98765432000198')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, TP_PESSOA) values (2, 'ANA CLIENTE', 'ANA', 'S', 'F')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) values (3, 'VENDEDOR TRES', 'V3', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) values (4, 'VENDEDOR QUATRO', 'V4', 'S')",
            "insert into SIS_USUARIO (ID_USUARIO, ID_GR_USUARIO, NM_ACESSO, ID_PESSOA, ST_RESTRICAO_NF) values (50, -1, 'VEND3', 3, 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_NOTA_EMPRESA,"
            " ST_IMPRIME_NOTA, ST_FINANCEIRO, CD_CFOP) values (20, '5102', 'VENDA', 2, 'S', 'S', 'S', '5102')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_NOTA_EMPRESA,"
            " ST_IMPRIME_NOTA, ST_FINANCEIRO, CD_CFOP) values (21, '05102', 'VENDA SEM NOTA', 2, 'S', 'N', 'S', '5102')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_NOTA_EMPRESA,"
            " ST_IMPRIME_NOTA, ST_FINANCEIRO, CD_CFOP) values (30, '1102', 'COMPRA DE TERCEIROS', 2, 'N', 'S', 'N', '1102')",
            "insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (9421, 42, '1', 'PRODUCAO')",
            "insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (9422, 42, '2', 'HOMOLOGACAO')",
            "update CAD_PESSOA set NM_PESQUISA = 'ANA' where ID_PESSOA = 2",
        });
        for (int usuario : {1, 50})
            for (int nat : {20, 21, 30})
                exec(QStringLiteral("insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (%1, %2)").arg(usuario).arg(nat));
        struct Doc {
            int id, empresa, nat, st;
            const char* serie;
            int numero;
            const char* emissao;
            int vendedor;
            const char* produtos;
            const char* servico;
            const char* total;
        };
        const Doc docs[] = {
            {201, 1, 30, 1, "R", 1, "2026-04-01", 3, "0", "0", "0"},
            {202, 1, 20, 2, "A", 2, "2026-04-02", 3, "0", "0", "0"},
            {203, 1, 20, 3, "A", 1, "2026-04-01", 3, "0", "0", "0"},
            {204, 1, 21, 1, "1", 4, "2026-04-03", 3, "0", "0", "0"},
            {205, 1, 21, 3, "1", 5, "2026-04-03", 3, "100", "0", "100"},
            {206, 1, 21, 3, "1", 6, "2026-04-03", 3, "0", "50", "50"},
            {207, 1, 21, 3, "1", 7, "2026-04-03", 3, "0", "0", "100"},
            {208, 1, 21, 3, "1", 8, "2026-04-03", 4, "0", "0", "0"},
            {209, 1, 21, 3, "1", 9, "2026-04-03", 4, "0", "0", "0"},
            {210, 1, 21, 3, "1", 10, "2026-04-03", 4, "0", "0", "0"},
            {211, 1, 21, 4, "1", 11, "2026-04-03", 4, "0", "0", "0"},
            {212, 1, 21, 4, "1", 12, "2026-04-03", 4, "0", "0", "0"},
            {213, 1, 21, 3, "1", 13, "2026-03-20", 4, "1234.56", "0", "1234.56"},
            {301, 1, 21, 3, "G", 10, "2026-04-05", 4, "0", "0", "0"},
            {302, 1, 21, 3, "G", 13, "2026-04-05", 4, "0", "0", "0"},
            {303, 1, 21, 3, "Z", 20, "2026-04-05", 4, "0", "0", "0"},
            {304, 5, 21, 3, "Z", 25, "2026-04-05", 4, "0", "0", "0"},
        };
        for (const Doc& d : docs)
            exec(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO,"
                                " SG_ESTADO, DT_EMISSAO, ID_ST_NF, ST_DEVOLVIDO, DS_SERIE_NF, NR_NOTA_FISCAL, ID_TP_MOV_ESTOQUE,"
                                " ID_VENDEDOR, VL_PRODUTOS, VL_SERVICO, VL_TOTAL_NF, ID_MODELO_DOC, PO_COMISSAO)"
                                " values (%1, %2, 2, %3, 'SP', '%4', %5, 'N', '%6', %7, 2, %8, %9, %10, %11, 55, 2.5)")
                     .arg(d.id).arg(d.empresa).arg(d.nat).arg(QLatin1String(d.emissao)).arg(d.st)
                     .arg(QLatin1String(d.serie)).arg(d.numero).arg(d.vendedor)
                     .arg(QLatin1String(d.produtos), QLatin1String(d.servico), QLatin1String(d.total)));
        testsupport::execute({
            "update MOV_NF_COMERCIO set TX_OBS_NF = '=1+1 entregar' where ID_NF_COMERCIO = 213",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO,"
            " VL_UNITARIO, VL_TOTAL) values (2051, 205, 1, 'PARAFUSO', 0, 1, 90, 90)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO,"
            " VL_UNITARIO, VL_TOTAL) values (2131, 213, 1, 'PARAFUSO', 0, 1, 1234.56, 1234.56)",
            "insert into MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO_SERVICO, ID_NF_COMERCIO, DS_SERVICO_NF, QT_SERVICO, VL_UNITARIO,"
            " VL_TOTAL_SERVICO) values (2061, 206, 'INSTALACAO', 1, 40, 40)",
            "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO,"
            " DT_VENCTO, VL_DOCUMENTO, ID_NF_COMERCIO, ID_SITUACAO_COBRANCA) values (2071, 2, 1, 1, 1, '2026-04-03', '2026-05-03', 60, 207, 0)",
            "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO,"
            " DT_VENCTO, VL_DOCUMENTO, ID_NF_COMERCIO, ID_SITUACAO_COBRANCA) values (2131, 2, 1, 1, 1, '2026-03-20', '2026-04-20', 1234.56, 213, 0)",
            "insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, ID_AMBIENTE_NFE, CD_ST_NFE, NO_PROTOCOLO_NFE) values (208, 208, 9422, 100, 'P208')",
            "insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, ID_AMBIENTE_NFE, CD_CHAVE_ACESSO_NFE, CD_ST_NFE, QT_MEDIA_RESPOSTA_NFE)"
            " values (209, 209, 9421, 'NFe35260412345678000195550010000002091000002091', 539, 0)",
            "insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, ID_AMBIENTE_NFE, CD_ST_NFE) values (210, 210, 9421, 100)",
            "insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, ID_AMBIENTE_NFE, CD_ST_NFE, NO_PROTOCOLO_NFE) values (211, 211, 9421, 100, 'P211')",
            "insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, ID_AMBIENTE_NFE, CD_ST_NFE, NO_PROTOCOLO_NFE, CD_ST_CANCEL_NFE)"
            " values (212, 212, 9421, 100, 'P212', 101)",
            "insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, ID_AMBIENTE_NFE, CD_CHAVE_ACESSO_NFE, CD_ST_NFE, NO_PROTOCOLO_NFE,"
            " QT_MEDIA_RESPOSTA_NFE) values (213, 213, 9421, 'NFe35260312345678000195550010000002131000002131', 100, 'P213', 0)",
        });
        tr().commit();
    }
    static void exec(const QString& sql) { testsupport::execute({sql.toStdString().c_str()}); }

    void SetUp() override
    {
        ScreenSuite::SetUp();
        reports::forms::installReportsForms();
        abertos_.clear();
        shared::setWorkbookOpener([this](const QString& path) { abertos_ << path; });
        shared::setLogUserSource([] { return 1; });
    }
    void TearDown() override
    {
        shared::setWorkbookOpener({});
        shared::setLogUserSource([] { return 1; });
        ScreenSuite::TearDown();
    }

    static QString backup(const QString& mes) { return CaminhoPastaBackupNFe(QStringLiteral("12345678000195"), mes, false); }

    // The workbook of the whole fixture in the document order, its rows by
    // document number and series.
    QString grava(bool numeracao, reports::OrdemOperacoes ordem, reports::ResultadoPlanilhaOperacoes* res = nullptr)
    {
        reports::OpcoesOperacoes op;
        op.ordem = ordem;
        const reports::SelecaoOperacoes s = reports::MontaSelecaoOperacoes(op, {1, 0});
        reports::OpcoesPlanilhaOperacoes o;
        o.verificarNumeracao = numeracao;
        o.ordem = ordem;
        o.hoje = QDate(2026, 12, 16);
        const QString caminho = QDir(pasta).filePath(QStringLiteral("operacoes.xlsx"));
        const int total = platform::db::scalarOr<int>(tr(), reports::SqlContaPlanilhaOperacoes(s), s.params, 0);
        const reports::ResultadoPlanilhaOperacoes r = reports::GravaPlanilhaOperacoes(tr(), s, o, caminho, total);
        if (res)
            *res = r;
        return caminho;
    }
    // The row of a document (company's name, series, number) in the sheet.
    static int linha(const wb::SheetContents& s, int colNumero, const QString& serie, int numero, const QString& empresa = QStringLiteral("MATRIZ LTDA"))
    {
        for (int r = 1; r < s.rowCount(); ++r)
            if (s.text(r, colNumero - 1) == serie && s.cell(r, colNumero) && s.cell(r, colNumero)->number == numero
                && s.text(r, colNumero + 5) == empresa)
                return r;
        return -1;
    }
    TfrmParRelatorioEntradaSaida* abreForm()
    {
        mostra();
        auto* form = qobject_cast<TfrmParRelatorioEntradaSaida*>(abre(QStringLiteral("TfrmParRelatorioEntradaSaida")));
        if (form) {
            form->chkPeriodo->setChecked(false);
            for (QCheckBox* c : {form->chkAberto, form->chkFechado, form->chkImpresso, form->chkCancelado,
                                 form->chkEmEdicao, form->chkExcluido, form->chkArquivado})
                c->setChecked(true);
            form->MaskEdit1->setText(QStringLiteral("Operações ../Abril"));
        }
        return form;
    }
    static QStringList textos()
    {
        QStringList t;
        for (const auto& m : Script::shown())
            t << m.text;
        return t;
    }

    QStringList abertos_;
};

TEST_F(PlanilhaOperacoes, EachCheckNamesItsDocumentAsTable)
{
    reports::ResultadoPlanilhaOperacoes res;
    const QString caminho = grava(false, reports::OrdemOperacoes::Documento, &res);
    EXPECT_TRUE(res.erro.isEmpty()) << res.erro.toStdString();
    EXPECT_EQ(res.linhas, 17);
    EXPECT_TRUE(res.avisos);
    const wb::SheetContents s = wb::Reader(caminho).sheet(0);
    // Without the numbering option: A the audit, D the series, E the number.
    struct Caso {
        const char* serie;
        int numero;
        const char* aviso;
    } casos[] = {
        {"R", 1, "Arquivar Documento"},  // others' open document: no other check
        {"A", 2, "Imprimir Documento"},
        {"A", 1, "Número anterior não encontrado"},
        {"1", 4, "Fechar Documento"},
        {"1", 5, "Soma dos produtos não confere"},
        {"1", 6, "Soma dos serviços não confere"},
        {"1", 7, "Soma das duplicatas não confere"},
        {"1", 8, "Excluir NFe homologação"},
        {"1", 9, "NFe não autorizada"},
        {"1", 10, "falta protocolo de autorização nfe"},
        {"1", 11, "Cancelamento da NFe não autorizado"},
        {"1", 12, "falta protocolo de cancelamento nfe"},
        {"1", 13, ""},
        {"G", 13, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.serie) + "-" + std::to_string(c.numero));
        const int r = linha(s, 4, QString::fromLatin1(c.serie), c.numero);
        ASSERT_GT(r, 0);
        EXPECT_EQ(s.text(r, 0), QString::fromUtf8(c.aviso));
    }
}

TEST_F(PlanilhaOperacoes, CellsAreTypedAndTheHeaderIsBold)
{
    const QString caminho = grava(false, reports::OrdemOperacoes::Documento);
    const wb::SheetContents s = wb::Reader(caminho).sheet(0);
    EXPECT_EQ(s.columnCount(), 43);
    for (int c = 0; c < 43; ++c)
        EXPECT_TRUE(s.cell(0, c) && s.cell(0, c)->bold) << c;
    EXPECT_EQ(s.text(0, 0), QStringLiteral("Aviso de Alerta"));
    EXPECT_EQ(s.text(0, 42), QStringLiteral("Observações"));
    const int r = linha(s, 4, QStringLiteral("1"), 13);
    ASSERT_GT(r, 0);
    ASSERT_TRUE(s.cell(r, 1));
    EXPECT_EQ(s.cell(r, 1)->type, wb::CellType::Date);
    EXPECT_EQ(s.cell(r, 1)->dateTime.date(), QDate(2026, 3, 20));
    EXPECT_EQ(s.cell(r, 2), nullptr) << "no exit date: empty";
    EXPECT_EQ(s.text(r, 5), QStringLiteral("IMPRESSO"));
    EXPECT_EQ(s.cell(r, 7)->type, wb::CellType::Text);
    EXPECT_EQ(s.text(r, 7), QStringLiteral("05102")) << "the operation code keeps its zero";
    EXPECT_EQ(s.text(r, 10), QStringLiteral("ANA"));
    ASSERT_TRUE(s.cell(r, 13));
    EXPECT_EQ(s.cell(r, 13)->type, wb::CellType::Number);
    EXPECT_DOUBLE_EQ(s.cell(r, 13)->number, 1234.56);
    EXPECT_FALSE(s.cell(r, 13)->numberFormat.isEmpty());
    EXPECT_DOUBLE_EQ(s.cell(r, 29)->number, 2.5);
    EXPECT_EQ(s.text(r, 35), QStringLiteral("PRODUCAO"));
    EXPECT_EQ(s.cell(r, 37)->type, wb::CellType::Text);
    EXPECT_EQ(s.text(r, 37), QString::fromLatin1(kChave213).mid(3));
    EXPECT_EQ(s.cell(r, 42)->type, wb::CellType::Text);
    EXPECT_EQ(s.text(r, 42), QStringLiteral("=1+1 entregar")) << "a text, never a formula";
    EXPECT_TRUE(s.cell(r, 42)->formula.isEmpty());
    EXPECT_NEAR(s.columnWidths.at(42), 150, 1);
}

TEST_F(PlanilhaOperacoes, GapFormulaAndMissingXmlWithTheNumberingOption)
{
    mostra();
    const QString marco = backup(QStringLiteral("202603"));
    ASSERT_TRUE(QDir().mkpath(marco));
    {
        QFile f(marco + QString::fromLatin1(kChave213) + QStringLiteral("-procnfe.xml"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<nfeProc/>");
    }
    const QString abril = backup(QStringLiteral("202604"));
    ASSERT_FALSE(QDir(abril).exists());

    const QString caminho = grava(true, reports::OrdemOperacoes::Documento);
    const wb::SheetContents s = wb::Reader(caminho).sheet(0);
    EXPECT_EQ(s.columnCount(), 45);
    EXPECT_EQ(s.text(0, 1), QStringLiteral("Saltou Numeração"));
    EXPECT_EQ(s.text(0, 2), QStringLiteral("Faltou XML"));
    // With the option: F the series, G the number, L the company.
    const int g13 = linha(s, 6, QStringLiteral("G"), 13);
    ASSERT_GT(g13, 0);
    EXPECT_EQ(linha(s, 6, QStringLiteral("G"), 10), g13 - 1);
    const wb::Cell* gap = s.cell(g13, 1);
    ASSERT_TRUE(gap);
    const QString n = QString::number(g13 + 1), a = QString::number(g13);
    EXPECT_EQ(gap->formula, QStringLiteral("IF(AND(L%1=L%2,F%1=F%2,G%1<>(G%2+1)),G%1-G%2-1,\"\")").arg(n, a));
    EXPECT_DOUBLE_EQ(gap->number, 2);

    // Consecutive rows of two companies: the formula's value is empty.
    const int z25 = linha(s, 6, QStringLiteral("Z"), 25, QStringLiteral("FILIAL LTDA"));
    ASSERT_GT(z25, 0);
    EXPECT_EQ(linha(s, 6, QStringLiteral("Z"), 20), z25 - 1);
    ASSERT_TRUE(s.cell(z25, 1));
    EXPECT_FALSE(s.cell(z25, 1)->formula.isEmpty());
    EXPECT_TRUE(s.cell(z25, 1)->text.isEmpty());
    EXPECT_EQ(s.cell(1, 1), nullptr) << "the first row has nothing to compare";

    // The XML found whatever the suffix's case; a key without a file, or no
    // key, is missing; no folder was made looking.
    EXPECT_EQ(s.text(linha(s, 6, QStringLiteral("1"), 13), 2), QString());
    EXPECT_EQ(s.text(linha(s, 6, QStringLiteral("1"), 9), 2), QStringLiteral("Faltou"));
    EXPECT_EQ(s.text(linha(s, 6, QStringLiteral("1"), 4), 2), QStringLiteral("Faltou"));
    EXPECT_FALSE(QDir(abril).exists());
    EXPECT_FALSE(QDir(backup(QStringLiteral("202604"))).exists());

    // Another order: no formula, "N/A" after "Observações" on every row.
    const wb::SheetContents e = wb::Reader(grava(true, reports::OrdemOperacoes::Emissao)).sheet(0);
    for (int r = 1; r < e.rowCount(); ++r) {
        EXPECT_EQ(e.cell(r, 1), nullptr) << r;
        EXPECT_EQ(e.text(r, 45), QStringLiteral("N/A")) << r;
    }
}

TEST_F(PlanilhaOperacoes, KeysThatAreNoAccessKeyNeverReachAPath)
{
    EXPECT_TRUE(reports::ChaveNFeValida(QString::fromLatin1(kChave209)));
    for (const char* chave : {"", "NFe123", "NFe3526041234567800019555001000000209100000209/", "NFe../../../../etc/passwd00000000000000000000000",
                              "nfe35260412345678000195550010000002091000002091"})
        EXPECT_FALSE(reports::ChaveNFeValida(QString::fromLatin1(chave))) << chave;
}

TEST_F(PlanilhaOperacoes, FormWritesOpensAndRemindsOfTheWarnings)
{
    TfrmParRelatorioEntradaSaida* form = abreForm();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->btnGeraPlanilha->text(), QStringLiteral("&Gerar Arquivo do Excel"));
    EXPECT_FALSE(form->Gauge->isVisible());
    const QString esperado = shared::workbookPath(platform::programFolder(), QStringLiteral("Operações ../Abril"));
    ASSERT_TRUE(esperado.startsWith(QDir(platform::programFolder()).filePath(QStringLiteral("Excel"))));

    // A seller-restricted user with no filter ticked: only his documents.
    shared::setLogUserSource([] { return 50; });
    Script::clearShown();
    form->ckbVerificarNumeracao->setChecked(true);
    form->cbOrdenacao->setCurrentIndex(2);
    EXPECT_EQ(form->GerarPlanilhaOperacoes(), esperado);
    EXPECT_EQ(abertos_, QStringList{esperado});
    EXPECT_EQ(textos(), (QStringList{
                            QStringLiteral("Serão mostradas apenas as Operações Comerciais vinculadas ao Vendedor/Comprador que está logado."),
                            QStringLiteral("O arquivo ") + QDir::toNativeSeparators(esperado) + QStringLiteral(" foi gravado com sucesso."),
                            QStringLiteral("IMPORTANTE:\n\nVerifique os avisos de alerta gerados na planilha!")}));
    EXPECT_FALSE(form->Gauge->isVisible());
    EXPECT_FALSE(form->lblAguarde->isVisible());
    const wb::SheetContents s = wb::Reader(esperado).sheet(0);
    EXPECT_EQ(s.rowCount(), 1 + 7) << "201..207, seller 3's";
    for (int r = 1; r < s.rowCount(); ++r)
        EXPECT_EQ(s.text(r, 30), QStringLiteral("V3")) << r;

    // Only "Arquivar Documento": no reminder.
    shared::setLogUserSource([] { return 1; });
    form->edtSerie->setText(QStringLiteral("R"));
    Script::clearShown();
    abertos_.clear();
    EXPECT_EQ(form->GerarPlanilhaOperacoes(), esperado);
    EXPECT_EQ(textos(), QStringList{QStringLiteral("O arquivo ") + QDir::toNativeSeparators(esperado) + QStringLiteral(" foi gravado com sucesso.")});
    EXPECT_EQ(wb::Reader(esperado).sheet(0).text(1, 0), QStringLiteral("Arquivar Documento"));

    // No rows: the message, the file left as it was, nothing opened.
    form->edtSerie->setText(QStringLiteral("9"));
    QFile::remove(esperado);
    Script::clearShown();
    abertos_.clear();
    EXPECT_TRUE(form->GerarPlanilhaOperacoes().isEmpty());
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Nenhum registro encontrado !")});
    EXPECT_FALSE(QFileInfo::exists(esperado));
    EXPECT_TRUE(abertos_.isEmpty());
}

// Clicking "Verificar numeração e XML" (ticking or clearing) sets the order,
// the model and the document kind the checks need, one warning per change.
TEST_F(PlanilhaOperacoes, NumberingOptionSetsOrderModelAndKind)
{
    TfrmParRelatorioEntradaSaida* form = abreForm();
    ASSERT_TRUE(form);
    form->cbOrdenacao->setCurrentIndex(0);
    form->rdpTodos->setChecked(true);
    Script::clearShown();
    form->ckbVerificarNumeracao->click();
    EXPECT_TRUE(form->ckbVerificarNumeracao->isChecked());
    EXPECT_EQ(textos(), (QStringList{QStringLiteral("Para verificar a numeração a ordenação foi alterada para Documento"),
                                     QStringLiteral("Para verificar o XML o modelo do Sintegra foi alterado para NF-e modelo 55"),
                                     QStringLiteral("Para verificar o XML o Tipo de Documento foi alterado para Próprio")}));
    EXPECT_EQ(form->cbOrdenacao->currentText(), QStringLiteral("Documento"));
    EXPECT_EQ(form->lkModelo->keyValue().toInt(), 55);
    EXPECT_TRUE(form->rdpProprio->isChecked());
    EXPECT_EQ(form->Opcoes().tipoDocumento, reports::TipoDocumentoOperacoes::Proprio);

    // Cleared with only the kind changed since: that one alone is told.
    form->rdpTerceiros->setChecked(true);
    Script::clearShown();
    form->ckbVerificarNumeracao->click();
    EXPECT_FALSE(form->ckbVerificarNumeracao->isChecked());
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Para verificar o XML o Tipo de Documento foi alterado para Próprio")});
    EXPECT_EQ(form->Opcoes().modelo, std::optional<int>(55));
}

// LibreOffice reads the workbook back: the cells as the fixture holds them
// and the gap cell showing 2.
TEST_F(PlanilhaOperacoes, LibreOfficeReadsTheWorkbookBack)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            FAIL() << "soffice is needed to read the workbook back";
        GTEST_SKIP() << "soffice not installed";
    }
    mostra();
    const QString caminho = grava(true, reports::OrdemOperacoes::Documento);
    const QString saida = QDir(pasta).filePath(QStringLiteral("csv"));
    QProcess p;
    p.setProcessEnvironment([&] {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), pasta);
        return env;
    }());
    p.start(soffice, {QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"),
                      QStringLiteral("--outdir"), saida, caminho});
    ASSERT_TRUE(p.waitForFinished(180000));
    QFile csv(QDir(saida).filePath(QStringLiteral("operacoes.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << p.readAllStandardError().toStdString();
    const QStringList linhas = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'));
    const auto linhaDe = [&](const QString& trecho) {
        for (const QString& l : linhas)
            if (l.contains(trecho))
                return l;
        return QString();
    };
    EXPECT_TRUE(linhas.value(0).startsWith(QStringLiteral("Aviso de Alerta,Saltou Numeração,Faltou XML,Emissão,")));
    const QString g13 = linhaDe(QStringLiteral(",G,13,"));
    EXPECT_TRUE(g13.startsWith(QStringLiteral(",2,Faltou,05/04/2026,,G,13,IMPRESSO,N,05102,SAIDA,MATRIZ LTDA,ANA,"))) << g13.toStdString();
    const QString d13 = linhaDe(QStringLiteral(",1,13,"));
    EXPECT_TRUE(d13.contains(QStringLiteral("1,234.56")) || d13.contains(QStringLiteral("1.234,56"))) << d13.toStdString();
    EXPECT_TRUE(d13.contains(QString::fromLatin1(kChave213).mid(3))) << d13.toStdString();
    EXPECT_TRUE(d13.contains(QStringLiteral("=1+1 entregar"))) << d13.toStdString();
    EXPECT_TRUE(linhaDe(QStringLiteral(",1,5,")).startsWith(QStringLiteral("Soma dos produtos não confere,")));
}

}  // namespace planilha_operacoes

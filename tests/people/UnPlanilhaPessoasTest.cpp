#include "people/UnExportarPessoas.h"
#include "people/UnPlanilhaPessoas.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "LeituraPlanilhaCsv.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <gtest/gtest.h>

namespace wb = platform::workbook;
using platform::ui::Script;

namespace {

QList<QStringList> leComoPlanilhaEletronica(const QString& xlsx, const QString& pasta)
{
    return testsupport::leCsvPlanilha(xlsx, pasta);
}

// Persons in nm_pesquisa order: ALFA (legal, code 007, seven contacts,
// billing and collection addresses but no delivery one, seller and carrier,
// balance 1500.50 beside a limit of 9999), BRUNO (natural, marked, no
// registration date), FUNC (an employee, marked), TRANSP (the carrier) and
// VEND (the seller).
class PlanilhaPessoas : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        QStringList sql{
            "insert into TAB_PAIS (ID_PAIS, NM_PAIS) values (1, 'Brasil')",
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS) values ('SP', 'São Paulo', 2, 1)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (100, 'Campinas', 'SP')",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (101, 'Jundiaí', 'SP')",
            "insert into TAB_ATIVIDADE (ID_ATIVIDADE, NM_ATIVIDADE) values (1, 'Comércio')",
            "insert into TAB_REGIAO_VENDA (ID_REGIAO_VENDA, NM_REGIAO_VENDA) values (1, 'Norte')",
            "insert into TAB_REGIAO_VENDA (ID_REGIAO_VENDA, NM_REGIAO_VENDA) values (2, 'Sul')",
            "insert into TAB_GRUPO_EMPRESA (ID_GRUPO_EMPRESA, NM_GRUPO_EMPRESA) values (1, 'Grupo A')",
            "insert into TAB_TABELA_PRECO (ID_TABELA_PRECO, DS_TABELA_PRECO) values (1, 'Tabela Varejo')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, CT_FUNCIONARIO, CT_REPRESENT,"
            " NO_CNPJ_CPF) values (3, 'V1', 'Vendedor Um', 'VEND', 'F', 'N', 'S', '52998224725')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, CT_FUNCIONARIO, CT_TRANSPORT,"
            " NO_CNPJ_CPF) values (4, 'T1', 'Transportes Beta', 'TRANSP', 'J', 'N', 'S', '11444777000161')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, CT_CLIENTE, CT_FUNCIONARIO,"
            " NO_CNPJ_CPF, NO_IE_RG, NO_NIRE, CT_CATEGORIA, CT_TRIBUTACAO_ICMS, NM_WEB_SITE, DT_CADASTRO, ST_ATIVO_INATIVO,"
            " ID_ATIVIDADE, ID_REGIAO_VENDA, ID_REGIAO_VENDA2, ID_VENDEDOR, ID_GRUPO_EMPRESA, ID_TABELA_PRECO,"
            " ID_TRANSPORTADORA, ID_ST_CREDITO, TX_RESTRICAO, TX_OBS_PESSOA, VL_SALDO, VL_LIMITE_CREDITO)"
            " values (1, '007', 'Empresa Alfa Ltda', 'ALFA', 'J', 'S', 'N', '11222333000181', '0012345', '35200000001',"
            " 'R', 'S', 'www.alfa.com.br', '2024-03-15', 'S', 1, 1, 2, 3, 1, 1, 4, 2, 'Atraso', 'Cliente antigo',"
            " 1500.50, 9999)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, CT_CLIENTE, CT_FUNCIONARIO,"
            " NO_CNPJ_CPF, ST_SELECIONADO) values (2, 'F1', 'Bruno Costa', 'BRUNO', 'F', 'S', 'N', '52998224725', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, CT_FUNCIONARIO, ST_SELECIONADO)"
            " values (5, 'E1', 'Funcionário', 'FUNC', 'F', 'S', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO,"
            " ST_FATURA, ID_PRACA_PAGTO) values (1, 1, '13010000', 100, 'Rua Faturamento', '10', 'Centro', 'S', 101)",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_COMPLEMENTO,"
            " ST_COBRANCA) values (2, 1, '01310100', 100, 'Av Cobrança', 'sala 2', 'S')",
        };
        // seven contacts; the financial one inserted fourth
        const char* contatos[] = {"C1", "C2", "C3", "Financeiro", "C5", "C6", "C7"};
        for (int i = 0; i < 7; ++i)
            sql << QStringLiteral("insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, NM_E_MAIL,"
                                  " DT_NASCIMENTO, ST_CONTATO_COBRANCA, ST_CONTATO_COMERCIAL) values (%1, 1, '%2', '0%1', 'c%1@x.com',"
                                  " %3, '%4', '%5')")
                       .arg(i + 1)
                       .arg(QLatin1String(contatos[i]))
                       .arg(i == 3 ? QStringLiteral("'1980-07-04'") : QStringLiteral("null"))
                       .arg(i == 3 ? QStringLiteral("S") : QStringLiteral("N"))
                       .arg(i == 5 ? QStringLiteral("S") : QStringLiteral("N"));
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::clearShown();
        pasta_ = testsupport::workFolder(QStringLiteral("planilha-pessoas-") + QString::fromLatin1(
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name()));
    }
    static platform::db::Transaction& tr_() { return shared::mainConnection().IBT_Gen; }
    QString pasta_;
};

TEST_F(PlanilhaPessoas, StandardWorkbookAsTheSpreadsheetReadsIt)
{
    const QString arquivo = pasta_ + QStringLiteral("/Pessoas.xlsx");
    ASSERT_EQ(people::GeraPlanilhaPadrao(tr_(), arquivo, {true, false}), 5);
    const QList<QStringList> linhas = leComoPlanilhaEletronica(arquivo, pasta_);
    ASSERT_EQ(linhas.size(), 6);
    for (const QStringList& l : linhas)
        ASSERT_EQ(l.size(), 91);
    EXPECT_EQ(linhas[0], people::TitulosPlanilhaPadrao());
    EXPECT_EQ(linhas[0][0], QStringLiteral("Tipo de Pessoa (F/J)"));
    EXPECT_EQ(linhas[0][90], QStringLiteral("Valor do Limite de Crédito"));
    QStringList nomes;
    for (int i = 1; i < linhas.size(); ++i)
        nomes << linhas[i][2];
    EXPECT_EQ(nomes, (QStringList{"ALFA", "BRUNO", "FUNC", "TRANSP", "VEND"})) << "nm_pesquisa order, employees for HR";

    // ALFA, cell by cell (1-based columns)
    QStringList alfa(91);
    const std::pair<int, const char*> esperado[] = {
        {1, "J"}, {2, "Empresa Alfa Ltda"}, {3, "ALFA"}, {4, "007"}, {5, "S"}, {11, "N"},
        {21, "11.222.333/0001-81"}, {22, "0012345"}, {23, "35200000001"}, {26, "S"}, {27, "R"},
        {29, "www.alfa.com.br"}, {30, "15/03/2024"}, {31, "S"},
        // the financial contact first, then the commercial one, then by key
        {32, "Financeiro"}, {33, "04"}, {34, "c4@x.com"}, {35, "04/07/1980"},
        {36, "C6"}, {37, "06"}, {38, "c6@x.com"},
        {40, "C1"}, {41, "01"}, {42, "c1@x.com"},
        {44, "C2"}, {45, "02"}, {46, "c2@x.com"},
        {48, "C3"}, {49, "03"}, {50, "c3@x.com"},
        // billing; no delivery address: 61 to 69 stay empty; collection from 70
        {52, "Rua Faturamento"}, {53, "10"}, {55, "Centro"}, {56, "13010000"}, {57, "Campinas"}, {58, "SP"},
        {59, "Brasil"}, {60, "Jundiaí"},
        {70, "Av Cobrança"}, {72, "sala 2"}, {74, "01310100"}, {75, "Campinas"}, {76, "SP"}, {77, "Brasil"},
        {79, "Comércio"}, {80, "Norte"}, {81, "Sul"}, {82, "529.982.247-25"}, {83, "Vendedor Um"}, {84, "Grupo A"},
        {85, "Tabela Varejo"}, {86, "11.444.777/0001-61"}, {87, "Transportes Beta"}, {88, "2"}, {89, "Atraso"},
        {90, "Cliente antigo"}};
    for (const auto& [coluna, valor] : esperado)
        alfa[coluna - 1] = QString::fromUtf8(valor);
    QStringList lido = linhas[1];
    // the amount is shown in the office's own separators
    const QString saldo = lido[90];
    lido[90].clear();
    EXPECT_TRUE(saldo == QStringLiteral("R$ 1,500.50") || saldo == QStringLiteral("R$ 1.500,50")) << saldo.toStdString();
    for (int c = 0; c < 91; ++c)
        EXPECT_EQ(lido[c], alfa[c]) << "column " << c + 1;
    EXPECT_EQ(linhas[2][20], QStringLiteral("529.982.247-25")) << "CPF mask";
    EXPECT_EQ(linhas[2][29], QString()) << "no registration date";
    EXPECT_EQ(linhas[2][31], QString()) << "no contacts";

    // the kinds of the cells and the bold titles
    wb::Reader leitor(arquivo);
    const wb::SheetContents folha = leitor.sheet(0);
    EXPECT_EQ(leitor.sheetNames().size(), 1);
    for (int c = 0; c < 91; ++c)
        ASSERT_TRUE(folha.cell(0, c) && folha.cell(0, c)->bold) << "title " << c + 1;
    const wb::Cell* codigo = folha.cell(1, 3);
    ASSERT_TRUE(codigo);
    EXPECT_EQ(codigo->type, wb::CellType::Text);
    EXPECT_FALSE(codigo->bold);
    const wb::Cell* cadastro = folha.cell(1, 29);
    ASSERT_TRUE(cadastro);
    EXPECT_EQ(cadastro->type, wb::CellType::Date);
    EXPECT_EQ(cadastro->dateTime.date(), QDate(2024, 3, 15));
    const wb::Cell* valor = folha.cell(1, 90);
    ASSERT_TRUE(valor);
    EXPECT_EQ(valor->type, wb::CellType::Number);
    EXPECT_DOUBLE_EQ(valor->number, 1500.5) << "vl_saldo, not the limit";
    EXPECT_EQ(valor->numberFormat, wb::maskFormatCode(QStringLiteral("R$ #.##0,00;\\(R$ #.##0,00\\)")));
    EXPECT_EQ(folha.cell(2, 29), nullptr);
    EXPECT_FALSE(folha.columnWidths.empty()) << "columns fitted";
}

TEST_F(PlanilhaPessoas, PersonSetAndRefusals)
{
    const QString arquivo = pasta_ + QStringLiteral("/Selecionadas.xlsx");
    // a user outside the personnel department never gets the employee, marked or not
    ASSERT_EQ(people::GeraPlanilhaPadrao(tr_(), arquivo, {false, true}), 1);
    EXPECT_EQ(wb::Reader(arquivo).sheet(0).text(1, 2), QStringLiteral("BRUNO"));
    EXPECT_EQ(people::GeraPlanilhaPadrao(tr_(), arquivo, {false, false}), 4);
    EXPECT_EQ(people::GeraPlanilhaPadrao(tr_(), arquivo, {true, true}), 2);

    // nobody marked: the message, and the older file stays whole
    testsupport::execute({"update CAD_PESSOA set ST_SELECIONADO = 'N'"});
    const QByteArray antes = [&] {
        QFile f(arquivo);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    try {
        people::GeraPlanilhaPadrao(shared::mainConnection().IBTransaction, arquivo, {true, true});
        ADD_FAILURE() << "no refusal";
    } catch (const platform::SilentAbort&) {
    }
    shared::mainConnection().IBTransaction.rollback();
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Nenhum Registro Encontrado"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes);
}

TEST(ExportarPessoasTextos, CaptionsAndPaths)
{
    EXPECT_EQ(people::LegendaQtde(QStringLiteral("Todas as Pessoas        ( Qtde: 000.000 )"), 1234),
              QStringLiteral("Todas as Pessoas        ( Qtde: 1.234 )"));
    EXPECT_EQ(people::LegendaQtde(QStringLiteral("Apenas as Pessoas Selecionadas ( Qtde: 1.234 )"), 0),
              QStringLiteral("Apenas as Pessoas Selecionadas ( Qtde: 0 )"));
    const QString excel = QDir(platform::programFolder()).filePath(QStringLiteral("Excel"));
    const std::pair<const char*, const char*> caminhos[] = {
        {"Clientes SP", "Clientes SP.xlsx"},
        {"../x", "_x.xlsx"},
        {"/etc/passwd", "_etc_passwd.xlsx"},
    };
    for (const auto& [nome, arquivo] : caminhos) {
        SCOPED_TRACE(nome);
        const QFileInfo caminho(people::CaminhoPlanilhaPessoas(QString::fromUtf8(nome)));
        EXPECT_EQ(QDir::cleanPath(caminho.absolutePath()), QDir::cleanPath(excel));
        EXPECT_EQ(caminho.fileName(), QString::fromUtf8(arquivo));
    }
}

}  // namespace

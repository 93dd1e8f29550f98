#include "accounting/UnContasContabeis.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "shared/UnProgresso.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <variant>

using platform::ui::Script;
namespace wb = platform::workbook;

namespace {

using Valor = std::variant<QString, double>;
struct Celula {
    int linha, coluna;  // as the list counts them, from 1
    Valor valor;
};

// Own company 9101 (11.222.333/0001-81) with 9102 beside it; persons 9201
// (client C1, supplier F1 for 9101), 9202 (CNPJ 01.222.333/0001-81, no row),
// 9203 (CPF 529.982.247-25, no row).
class ContasContabeis : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF)"
            " values (9101, 'Nossa Matriz Ltda', 'MATRIZ', 'S', '11222333000181')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF)"
            " values (9102, 'Cliente Comum', 'COMUM', 'N', '99888777000166')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF) values (9201, 'Um', 'UM', '44555666000177')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF) values (9202, 'Dois', 'DOIS', '01222333000181')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF) values (9203, 'Tres', 'TRES', '52998224725')",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        testsupport::execute({
            "delete from CAD_PESSOA_CONTABIL",
            "insert into CAD_PESSOA_CONTABIL (ID_PESSOA_CONTABIL, ID_PESSOA, ID_EMPRESA, CD_CONTA_CONTABIL_CLIENTE,"
            " CD_CONTA_CONTABIL_FORNECEDOR) values (1, 9201, 9101, 'C1', 'F1')",
        });
        shared::mainConnection().IBTransaction.commit();
        ASSERT_TRUE(pasta_.isValid());
    }
    void TearDown() override
    {
        Script::uninstall();
        DatabaseSuite::TearDown();
    }

    // A list as the accounting system exports it, with the cells given
    // over the standard ones.
    QString lista(const QString& nome, const QString& tipo, std::vector<Celula> linhas, std::vector<Celula> trocas = {})
    {
        std::vector<Celula> celulas{{2, 4, QStringLiteral("11.222.333/0001-81")},
                                    {5, 1, tipo},
                                    {7, 1, QStringLiteral("Conta")},
                                    {7, 12, QStringLiteral("CNPJ/CPF")}};
        celulas.insert(celulas.end(), linhas.begin(), linhas.end());
        celulas.insert(celulas.end(), trocas.begin(), trocas.end());
        const QString caminho = pasta_.filePath(nome);
        wb::Writer w(caminho);
        wb::Sheet& s = w.addSheet();
        for (const Celula& c : celulas) {
            if (const QString* t = std::get_if<QString>(&c.valor))
                s.writeText(c.linha - 1, c.coluna - 1, *t);
            else
                s.writeNumber(c.linha - 1, c.coluna - 1, std::get<double>(c.valor));
        }
        w.close();
        return caminho;
    }
    static std::vector<Celula> fornecedores()
    {
        return {{8, 1, QStringLiteral("2001")}, {8, 12, QStringLiteral("44.555.666/0001-77")},
                {9, 1, QStringLiteral("2002")}, {9, 12, 1222333000181.0},
                {10, 1, QStringLiteral("2003")}, {10, 12, QStringLiteral("529.982.247-25")},
                {11, 1, QStringLiteral("2004")},  // no document: skipped
                {12, 12, QStringLiteral("00000000000000")}};  // no account: skipped
    }
    static QString contas()
    {
        return testsupport::readValue(QStringLiteral(
            "select list(id_pessoa || ':' || coalesce(cd_conta_contabil_cliente, '-') || '/' ||"
            " coalesce(cd_conta_contabil_fornecedor, '-'), ' ') from (select * from cad_pessoa_contabil"
            " where id_empresa = 9101 order by id_pessoa)"));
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
    QTemporaryDir pasta_;
};

// What the general progress window was told.
struct ProgressoGeralGravado : shared::ProgressDisplay {
    ProgressoGeralGravado() { shared::setProgressDisplay(shared::ProgressKind::General, this); }
    ~ProgressoGeralGravado() override { shared::setProgressDisplay(shared::ProgressKind::General, nullptr); }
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

TEST_F(ContasContabeis, SupplierListSetsOnlySupplierCodesFindingPersonsByDigits)
{
    ProgressoGeralGravado progresso;
    const accounting::ListaContasContabeis l =
        accounting::LeListaContasContabeis(lista(QStringLiteral("f.xlsx"), QStringLiteral("Relação de Fornecedores"), fornecedores()));
    EXPECT_EQ(l.idEmpresa, 9101);
    EXPECT_EQ(l.nomeEmpresa, QStringLiteral("MATRIZ"));
    EXPECT_EQ(l.tipo, accounting::TipoListaContabil::Fornecedores);
    ASSERT_EQ(l.linhas.size(), 3u);
    // the number cell gets its leading zero back
    EXPECT_EQ(l.linhas[1].documento, QStringLiteral("01222333000181"));
    const qint64 antes = testsupport::readValue(QStringLiteral("select gen_id(GEN_CAD_PESSOA_CONTABIL_ID, 0) from rdb$database")).toLongLong();
    EXPECT_EQ(accounting::AtualizaContasContabeis(l), 3);
    // the rows counted in the general progress window, closed at the end
    EXPECT_EQ(progresso.textos, (QStringList{QStringLiteral("Aguarde ..."), QStringLiteral("Atualizando as Contas Contábeis... ..."),
                                             QStringLiteral("Aguarde o processamento...")}));
    EXPECT_EQ(progresso.faixa, 3);
    EXPECT_EQ(progresso.passos, 3);
    EXPECT_EQ(progresso.mostrado, 1);
    EXPECT_EQ(progresso.fechado, 1);
    // 9201 keeps its client code; 9202 and 9203 get rows of their own
    EXPECT_EQ(contas(), QStringLiteral("9201:C1/2001 9202:-/2002 9203:-/2003"));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from cad_pessoa_contabil where id_pessoa_contabil > %1"
                                                    " and id_pessoa in (9202, 9203)").arg(antes)),
              QStringLiteral("2"));
}

TEST_F(ContasContabeis, ClientListSetsOnlyClientCodes)
{
    const auto l = accounting::LeListaContasContabeis(lista(QStringLiteral("c.xlsx"), QStringLiteral("RELAÇÃO DE CLIENTES"),
                                                            {{8, 1, QStringLiteral("3001")}, {8, 12, QStringLiteral("44555666000177")}}));
    EXPECT_EQ(l.tipo, accounting::TipoListaContabil::Clientes);
    EXPECT_EQ(accounting::AtualizaContasContabeis(l), 1);
    EXPECT_EQ(contas(), QStringLiteral("9201:3001/F1"));
}

TEST_F(ContasContabeis, ListsOutsideTheStandardAreRefused)
{
    const struct {
        const char* caso;
        std::vector<Celula> trocas;
        QString mensagem;
    } casos[] = {
        {"column title", {{7, 1, QStringLiteral("Código")}}, QStringLiteral("Este arquivo não está no padrão do sistema de contabilidade Domínio")},
        {"kind", {{5, 1, QStringLiteral("Relação de Produtos")}}, QStringLiteral("Não foi possível identificar o tipo de arquivo a ser lido")},
        {"company not own", {{2, 4, QStringLiteral("99.888.777/0001-66")}}, QStringLiteral("Não foi possível identificar a Nossa Zodurad neste arquivo")},
        {"company unknown", {{2, 4, QStringLiteral("12.345.678/0001-95")}}, QStringLiteral("Não foi possível identificar a Nossa Zodurad neste arquivo")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString arquivo = lista(QStringLiteral("r.xlsx"), QStringLiteral("Relação de Fornecedores"), fornecedores(), c.trocas);
        EXPECT_EQ(recusa([&] { accounting::LeListaContasContabeis(arquivo); }), c.mensagem);
    }
    EXPECT_EQ(recusa([] { accounting::ValidaArquivoContasContabeis(QString()); }), QStringLiteral("Informe o arquivo a ser importado."));
    const QString falta = pasta_.filePath(QStringLiteral("falta.xlsx"));
    EXPECT_EQ(recusa([&] { accounting::ValidaArquivoContasContabeis(falta); }),
              QStringLiteral("Não foi possivel encontrar o arquivo ") + falta);
    EXPECT_EQ(contas(), QStringLiteral("9201:C1/F1"));
}

TEST_F(ContasContabeis, AFailureOnTheTenthRowLeavesEveryCodeAsItWas)
{
    std::vector<Celula> linhas;
    for (int i = 0; i < 9; ++i)
        linhas.push_back({8 + i, 1, QStringLiteral("40%1").arg(i)}), linhas.push_back({8 + i, 12, QStringLiteral("44555666000177")});
    // an account longer than the column holds
    linhas.push_back({17, 1, QStringLiteral("1234567890123456789012345")});
    linhas.push_back({17, 12, QStringLiteral("52998224725")});
    const auto l = accounting::LeListaContasContabeis(lista(QStringLiteral("x.xlsx"), QStringLiteral("RELAÇÃO DE FORNECEDORES"), linhas));
    ASSERT_EQ(l.linhas.size(), 10u);
    ProgressoGeralGravado progresso;
    EXPECT_ANY_THROW(accounting::AtualizaContasContabeis(l));
    EXPECT_EQ(contas(), QStringLiteral("9201:C1/F1"));
    EXPECT_EQ(progresso.fechado, 1);
}

TEST_F(ContasContabeis, AnOlderXlsListGivesTheSameResult)
{
    const QString xlsx = lista(QStringLiteral("antiga.xlsx"), QStringLiteral("Relação de Fornecedores"), fornecedores());
    QProcess soffice;
    soffice.start(QStringLiteral("soffice"), {QStringLiteral("--headless"), QStringLiteral("-env:UserInstallation=file://") + pasta_.filePath(QStringLiteral("perfil")),
                                              QStringLiteral("--convert-to"), QStringLiteral("xls"), QStringLiteral("--outdir"), pasta_.path(), xlsx});
    ASSERT_TRUE(soffice.waitForFinished(120000));
    const QString xls = pasta_.filePath(QStringLiteral("antiga.xls"));
    ASSERT_TRUE(QFile::exists(xls));
    const auto a = accounting::LeListaContasContabeis(xlsx);
    const auto b = accounting::LeListaContasContabeis(xls);
    ASSERT_EQ(a.linhas.size(), b.linhas.size());
    for (size_t i = 0; i < a.linhas.size(); ++i) {
        EXPECT_EQ(a.linhas[i].documento, b.linhas[i].documento);
        EXPECT_EQ(a.linhas[i].conta, b.linhas[i].conta);
    }
    EXPECT_EQ(accounting::AtualizaContasContabeis(b), 3);
    EXPECT_EQ(contas(), QStringLiteral("9201:C1/2001 9202:-/2002 9203:-/2003"));
}

TEST(DocumentoListaContabil, NumberCellsGetTheirLeadingZerosBack)
{
    const struct {
        QString texto;
        bool numero;
        QString esperado;
    } casos[] = {
        {QStringLiteral("11.222.333/0001-81"), false, QStringLiteral("11222333000181")},
        {QStringLiteral("1222333000181"), true, QStringLiteral("01222333000181")},
        {QStringLiteral("1222333000181"), false, QStringLiteral("1222333000181")},
        {QStringLiteral("2998224725"), true, QStringLiteral("02998224725")},
        {QString(), true, QString()},
    };
    for (const auto& c : casos)
        EXPECT_EQ(accounting::DocumentoListaContabil(c.texto, c.numero), c.esperado) << c.texto.toStdString();
}

}  // namespace

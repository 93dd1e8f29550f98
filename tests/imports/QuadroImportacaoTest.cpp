#include "imports/UnQuadroImportacao.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::ui::Script;
namespace wb = platform::workbook;

namespace {

// The frame with the people import's values and a row step that stores
// column 2 as an activity: "R" in column 3 refuses the row, "E" fails it
// after its insert.
class QuadroImportacao : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        Script::clearShown();
        ASSERT_TRUE(pasta_.isValid());
        abertos_.clear();
        shared::setWorkbookOpener([this](const QString& p) { abertos_ << p; });
        testsupport::execute({QStringLiteral("delete from TAB_ATIVIDADE")});
        shared::mainConnection().IBDezeridi.defaultTransaction()->commit();
    }
    void TearDown() override
    {
        shared::setWorkbookOpener({});
        Script::uninstall();
        DatabaseSuite::TearDown();
    }
    static imports::ConfiguracaoQuadro configuracao()
    {
        imports::ConfiguracaoQuadro c;
        c.folhaLog = QStringLiteral("Pessoas");
        c.tituloCodigo = QStringLiteral("Código");
        c.tituloNome = QStringLiteral("Nome");
        c.colunaCodigo = 4;
        c.colunaNome = 2;
        c.colunaParada = 2;
        c.primeiraLinha = [](const imports::PlanilhaQuadro& p) {
            return p.texto(1, 1).trimmed() == QLatin1String("Tipo de Pessoa (F/J)") ? 2 : 1;
        };
        c.descricaoErroLinha = [](const QString&) { return QStringLiteral("Esta pessoa não foi incluída."); };
        return c;
    }
    static void passo(imports::QuadroImportacao& q, platform::db::Transaction& tr)
    {
        if (q.celulaAparada(2).isEmpty())
            return q.RecusaLinha(QStringLiteral("Faltou Informação"), QStringLiteral("Não tem o Nome Completo da Pessoa"));
        platform::db::exec(tr, QStringLiteral("insert into TAB_ATIVIDADE (NM_ATIVIDADE) values (:n)"), {{"n", q.celulaAparada(2)}});
        q.ContaGravado();
        if (q.celulaAparada(3) == QLatin1String("R"))
            q.RecusaLinha(QStringLiteral("Não Atualizada"), QStringLiteral("recusada"));
        if (q.celulaAparada(3) == QLatin1String("E"))
            throw std::runtime_error("falha forçada");
    }
    QString planilha(const QString& nome, const std::vector<QStringList>& linhas)
    {
        const QString caminho = pasta_.filePath(nome);
        wb::Writer w(caminho);
        wb::Sheet& s = w.addSheet();
        for (size_t r = 0; r < linhas.size(); ++r)
            for (int c = 0; c < linhas[r].size(); ++c)
                s.writeText(int(r), c, linhas[r][c]);
        w.close();
        return caminho;
    }
    static QStringList atividades()
    {
        QStringList nomes;
        platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
        tr.start();
        for (platform::db::Rows r = platform::db::open(tr, QStringLiteral("select NM_ATIVIDADE from TAB_ATIVIDADE order by ID_ATIVIDADE"));
             !r.eof(); r.next())
            nomes << r[0].asString();
        return nomes;
    }
    QStringList mensagens() const
    {
        QStringList m;
        for (const auto& s : Script::shown())
            m << s.text;
        return m;
    }
    QTemporaryDir pasta_;
    QStringList abertos_;
};

struct CasoQuadro {
    const char* nome;
    std::vector<QStringList> linhas;
    int lidos, gravados;
    QStringList gravadas;         // activities stored
    std::vector<std::pair<int, QString>> log;  // "Linha" and kind of each entry
};

TEST_F(QuadroImportacao, LinhasContagensELog)
{
    const QString cab = QStringLiteral("Tipo de Pessoa (F/J)");
    const std::vector<CasoQuadro> casos = {
        {"cabeçalho em (1,1) começa na linha 2", {{cab, "Nome"}, {"F", "Ana"}, {"J", "Bia"}}, 2, 2, {"Ana", "Bia"}, {}},
        {"cabeçalho com brancos também", {{"  " + cab + " ", "Nome"}, {"F", "Ana"}}, 1, 1, {"Ana"}, {}},
        {"outro texto em (1,1) é dado", {{"Tipo de Pessoa", "Nome"}, {"F", "Ana"}}, 2, 2, {"Nome", "Ana"}, {}},
        {"primeira célula de parada vazia", {{cab, "Nome"}, {"F", ""}, {"F", "Ana"}}, 0, 0, {}, {}},
        {"brancos na parada não param", {{"F", "Ana"}, {"F", "   "}, {"F", "Bia"}, {"F", ""}, {"F", "Cid"}}, 3, 2, {"Ana", "Bia"},
         {{2, "Faltou Informação"}}},
        {"Linha conta linhas de dados", {{cab, "N"}, {"F", "Ana", "R"}, {"F", "Bia"}, {"F", "Cid", "E"}, {"F", "Dan"}}, 4, 2,
         {"Bia", "Dan"}, {{1, "Não Atualizada"}, {3, "Erro Importação"}}},
    };
    for (const CasoQuadro& caso : casos) {
        SCOPED_TRACE(caso.nome);
        testsupport::execute({QStringLiteral("delete from TAB_ATIVIDADE")});
        shared::mainConnection().IBDezeridi.defaultTransaction()->commit();
        Script::clearShown();
        abertos_.clear();
        const QString entrada = planilha(QStringLiteral("Clientes.xlsx"), caso.linhas);
        imports::QuadroImportacao q(configuracao(), shared::mainConnection().IBDezeridi);
        const imports::ResultadoQuadro r = q.Executa(entrada, passo);
        EXPECT_EQ(r.fim, imports::ResultadoQuadro::Fim::Concluido);
        EXPECT_EQ(r.lidos, caso.lidos);
        EXPECT_EQ(r.gravados, caso.gravados);
        // A row refused or failing after its insert keeps nothing.
        EXPECT_EQ(atividades(), caso.gravadas);
        ASSERT_EQ(r.entradas.size(), caso.log.size());
        for (size_t i = 0; i < caso.log.size(); ++i) {
            EXPECT_EQ(r.entradas[i].linha, caso.log[i].first);
            EXPECT_EQ(r.entradas[i].tipo, caso.log[i].second);
        }
        // The log always exists once the input was read; it opens only with entries.
        EXPECT_EQ(r.log, pasta_.filePath(QStringLiteral("Clientes_Log.xlsx")));
        EXPECT_TRUE(QFile::exists(r.log));
        EXPECT_EQ(abertos_.size(), caso.log.empty() ? 0 : 1);
        const QString contagem = imports::MensagemContagem(caso.lidos, caso.gravados);
        const QStringList esperadas =
            caso.log.empty() ? QStringList{contagem} : QStringList{imports::MensagemOcorrencias(), contagem};
        EXPECT_EQ(mensagens(), esperadas);
    }
}

TEST_F(QuadroImportacao, LogLidoDeVolta)
{
    const QString outra = planilha(QStringLiteral("Pessoas.xlsx"), {{"F", " ", "", " C7 "}, {"F", "Bia", "E", "C8"}});
    imports::QuadroImportacao q(configuracao(), shared::mainConnection().IBDezeridi);
    const imports::ResultadoQuadro r = q.Executa(outra, passo);
    ASSERT_EQ(r.log, pasta_.filePath(QStringLiteral("Pessoas_Log.xlsx")));
    wb::Reader leitor(r.log);
    EXPECT_EQ(leitor.sheetNames(), QStringList{QStringLiteral("Pessoas")});
    const wb::SheetContents s = leitor.sheet(0);
    const QStringList titulos{"Linha", "Código", "Nome", "Tipo de Ocorrência", "Descrição"};
    for (int c = 0; c < 5; ++c) {
        ASSERT_NE(s.cell(0, c), nullptr);
        EXPECT_EQ(s.cell(0, c)->text, titulos[c]);
        EXPECT_TRUE(s.cell(0, c)->bold);
    }
    ASSERT_NE(s.cell(1, 0), nullptr);
    EXPECT_EQ(s.cell(1, 0)->type, wb::CellType::Number);
    EXPECT_EQ(s.cell(1, 0)->number, 1);
    EXPECT_EQ(s.text(1, 1), QStringLiteral("C7"));
    EXPECT_EQ(s.text(1, 3), QStringLiteral("Faltou Informação"));
    EXPECT_EQ(s.cell(2, 0)->number, 2);
    EXPECT_EQ(s.text(2, 2), QStringLiteral("Bia"));
    EXPECT_EQ(s.text(2, 4), QStringLiteral("Esta pessoa não foi incluída."));
}

TEST_F(QuadroImportacao, LogAntigoApagadoAntesDeAbrir)
{
    const QString velho = pasta_.filePath(QStringLiteral("Sumida_Log.xlsx"));
    planilha(QStringLiteral("Sumida_Log.xlsx"), {{"velho"}});
    ASSERT_TRUE(QFile::exists(velho));
    imports::QuadroImportacao q(configuracao(), shared::mainConnection().IBDezeridi);
    const imports::ResultadoQuadro r = q.Executa(pasta_.filePath(QStringLiteral("Sumida.xlsx")), passo);
    EXPECT_EQ(r.fim, imports::ResultadoQuadro::Fim::Abandonado);
    EXPECT_FALSE(QFile::exists(velho));
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens()[0].startsWith(imports::MensagemFalhaAbertura()));
    EXPECT_TRUE(abertos_.isEmpty());
}

// A log that cannot be written stops the run before any row is imported:
// no row is stored whose refused neighbours' reasons would be lost.
TEST_F(QuadroImportacao, LogQueNaoPodeSerGravadoParaAntesDasLinhas)
{
    imports::ConfiguracaoQuadro c = configuracao();
    c.folhaLog = QStringLiteral("Pessoas/[1]");  // no sheet may be named so
    const QString entrada = planilha(QStringLiteral("Clientes.xlsx"), {{"F", "Ana"}, {"F", ""}});
    imports::QuadroImportacao q(c, shared::mainConnection().IBDezeridi);
    const imports::ResultadoQuadro r = q.Executa(entrada, passo);
    EXPECT_EQ(r.fim, imports::ResultadoQuadro::Fim::Abandonado);
    EXPECT_EQ(r.lidos, 0);
    EXPECT_TRUE(atividades().isEmpty());
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens()[0].startsWith(imports::MensagemFalhaLog())) << mensagens()[0].toStdString();
    EXPECT_TRUE(abertos_.isEmpty());
}

TEST_F(QuadroImportacao, ArquivoNaoInformadoRecusado)
{
    imports::QuadroImportacao q(configuracao(), shared::mainConnection().IBDezeridi);
    EXPECT_THROW(q.Executa(QStringLiteral("  "), passo), platform::SilentAbort);
    EXPECT_EQ(mensagens(), QStringList{imports::MensagemArquivoNaoInformado()});
}

// Another importer's values: rows shared by a transaction two at a time,
// repeated heading rows skipped, "Linha" the sheet row, the loop ended by a
// failing row with the count messages all the same.
TEST_F(QuadroImportacao, ValoresDeOutroImportador)
{
    imports::ConfiguracaoQuadro c = configuracao();
    c.linhasPorTransacao = 2;
    c.primeiraLinha = {};
    c.linhaLogOrdinal = false;
    c.regraNomeLog = imports::NomeLog::SemUltimos4;
    c.pulaLinha = [](const imports::QuadroImportacao& q) { return q.celulaAparada(1).startsWith(QLatin1String("Nome do Produto")); };
    c.descricaoErroLinha = [](const QString& erro) { return QStringLiteral("Erro: ") + erro; };
    c.continuaAposErro = [](const QString&) { return false; };
    c.mensagensAposInterrupcao = true;
    int desfeitas = 0;
    c.aoDesfazerLinha = [&desfeitas] { ++desfeitas; };
    const QString entrada = planilha(QStringLiteral("Produtos.xls"), {{"Nome do Produto", "Título"}, {"", "Ana"}, {"", "Bia", "R"},
                                                                      {"Nome do Produto", "Título"}, {"", "Cid"}, {"", "Dan", "E"},
                                                                      {"", "Eva"}});
    imports::QuadroImportacao q(c, shared::mainConnection().IBDezeridi);
    const imports::ResultadoQuadro r = q.Executa(entrada, passo);
    EXPECT_EQ(r.fim, imports::ResultadoQuadro::Fim::Interrompido);
    EXPECT_EQ(r.lidos, 4);
    EXPECT_EQ(r.gravados, 2);
    EXPECT_EQ(atividades(), (QStringList{"Ana", "Cid"}));
    ASSERT_EQ(r.entradas.size(), 2u);
    EXPECT_EQ(r.entradas[0].linha, 3);
    EXPECT_EQ(r.entradas[1].linha, 6);
    EXPECT_EQ(r.entradas[1].descricao, QStringLiteral("Erro: falha forçada"));
    EXPECT_EQ(desfeitas, 2);
    EXPECT_EQ(r.log, pasta_.filePath(QStringLiteral("Produtos_Log.xlsx")));
    EXPECT_EQ(mensagens(), (QStringList{imports::MensagemOcorrencias(), imports::MensagemContagem(4, 2)}));
}

TEST(QuadroImportacaoNomes, NomeDoLogETextoDosNumeros)
{
    using imports::NomeLog;
    EXPECT_EQ(imports::NomeArquivoLog("/d/Clientes.xlsx", NomeLog::AteUltimoPonto, "_Log.xlsx"), "/d/Clientes_Log.xlsx");
    EXPECT_EQ(imports::NomeArquivoLog("/d/a.b/Clientes.v2.xlsx", NomeLog::AteUltimoPonto, "_Log.xlsx"), "/d/a.b/Clientes.v2_Log.xlsx");
    EXPECT_EQ(imports::NomeArquivoLog("Clientes", NomeLog::AteUltimoPonto, "_Log.xlsx"), "_Log.xlsx");
    // A "." of a folder is not the name's: the log stays beside the input.
    EXPECT_EQ(imports::NomeArquivoLog("/home/ana.souza/Clientes", NomeLog::AteUltimoPonto, "_Log.xlsx"), "/home/ana.souza/_Log.xlsx");
    EXPECT_EQ(imports::NomeArquivoLog("/d/Produtos.xls", NomeLog::SemUltimos4, "_Log.xlsx"), "/d/Produtos_Log.xlsx");
    // a workbook saved as .xlsx loses its whole extension
    EXPECT_EQ(imports::NomeArquivoLog("/d/Produtos.XLSX", NomeLog::SemUltimos4, "_Log.xlsx"), "/d/Produtos_Log.xlsx");
    EXPECT_EQ(imports::NomeArquivoLog("/d/Notas.xlsx", NomeLog::SemUltimos4, "_Log.xls"), "/d/Notas_Log.xls");
    EXPECT_EQ(imports::NomeArquivoLog("/dados/ab", NomeLog::SemUltimos4, "_Log.xls"), "/dados/_Log.xls");
    const std::vector<std::pair<double, const char*>> numeros = {
        {12, "12"}, {-3, "-3"}, {1234.56, "1234,56"}, {0.1, "0,1"}, {12345678000199.0, "12345678000199"},
        {1e20, "100000000000000000000"}, {0.000001, "0,000001"}, {2.5e-16, "0"}};
    for (const auto& [v, t] : numeros)
        EXPECT_EQ(imports::TextoNumeroPlanilha(v), QString::fromUtf8(t)) << v;
}

}  // namespace

namespace {

// The cells as the spreadsheet shows them to the row steps.
TEST(QuadroImportacaoNomes, CelulasComoTexto)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("celulas.xlsx"));
    {
        wb::Writer w(caminho);
        wb::Sheet& s = w.addSheet();
        s.writeNumber(0, 0, 1234.56);
        s.writeNumber(0, 1, 12345678000195.0);
        s.writeDate(0, 2, QDate(2024, 3, 5));
        s.writeText(0, 3, QStringLiteral("  texto  "));
        s.writeText(2, 0, QStringLiteral("fim"));
        w.close();
    }
    QString motivo;
    const std::optional<imports::PlanilhaQuadro> p = imports::LePlanilhaQuadro(caminho, &motivo);
    ASSERT_TRUE(p) << motivo.toStdString();
    EXPECT_EQ(p->texto(1, 1), QStringLiteral("1234,56"));
    EXPECT_EQ(p->texto(1, 2), QStringLiteral("12345678000195"));
    EXPECT_EQ(p->texto(1, 3), QStringLiteral("05/03/2024"));
    EXPECT_EQ(p->texto(1, 4), QStringLiteral("  texto  "));
    EXPECT_EQ(p->texto(2, 1), QString());
    EXPECT_EQ(p->texto(3, 1), QStringLiteral("fim"));
    EXPECT_EQ(p->texto(9, 9), QString());
    EXPECT_EQ(p->ultimaLinha(), 3);
    EXPECT_EQ(p->ultimaColuna(), 4);
}

}  // namespace

// The product import on a copy of the template: its row rules, the
// registers it finds or creates, the stop on a cell that does not convert,
// and the log read back by LibreOffice.

#include "imports/UnImportaProdutos.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnTexto.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

// A product-sheet row: cells by column (1-based).
using LinhaProduto = std::map<int, QString>;

// Products 1 "Parafuso" (code P1, invoice code P1, PIS on exits 1,65, a
// kit, location A1, purchase price 5) and 2 "Porca" (P2, F2); person 1
// "Cliente Um" a client, person 2 "Fornecedor Dois" a supplier of product
// 1; the cost group "Geral" spelled in mixed case.
class ImportaProdutosSuite : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        platform::ui::Script::install();
        platform::ui::Script::clearShown();
        ASSERT_TRUE(pasta_.isValid());
        shared::setWorkbookOpener([this](const QString& p) { abertos_ << p; });
        reinicia();
    }
    void TearDown() override
    {
        shared::setWorkbookOpener({});
        platform::ui::Script::uninstall();
        DatabaseSuite::TearDown();
    }
    void reinicia()
    {
        testsupport::execute({
            QStringLiteral("delete from tab_produto_fornecedor"),
            QStringLiteral("delete from cad_produto"),
            QStringLiteral("delete from cad_pessoa"),
            QStringLiteral("delete from tab_tipo_produto"),
            QStringLiteral("delete from tab_grupo_produto"),
            QStringLiteral("delete from tab_atividade"),
            QStringLiteral("delete from tab_grupo_icms"),
            QStringLiteral("delete from tab_centro_custo"),
            QStringLiteral("delete from tab_grupo_custo"),
            QStringLiteral("insert into tab_grupo_custo (id_grupo_custo, nm_grupo_custo) values (7, 'Geral')"),
            QStringLiteral("insert into cad_pessoa (id_pessoa, nm_pessoa, cd_pessoa, tp_pessoa, ct_cliente, ct_fabrica)"
                           " values (1, 'Cliente Um', 'C1', 'J', 'S', 'N')"),
            QStringLiteral("insert into cad_pessoa (id_pessoa, nm_pessoa, cd_pessoa, tp_pessoa, ct_fornecedor)"
                           " values (2, 'Fornecedor Dois', 'C2', 'J', 'S')"),
            QStringLiteral("insert into cad_produto (id_produto, nm_produto, cd_produto, cd_produto_fab, ds_unidade, po_pis_sai,"
                           " st_montagem, cd_local, vl_compra) values (1, 'Parafuso', 'P1', 'P1', 'UN', 1.65, 'S', 'A1', 5)"),
            QStringLiteral("insert into cad_produto (id_produto, nm_produto, cd_produto, cd_produto_fab, ds_unidade)"
                           " values (2, 'Porca', 'P2', 'F2', 'UN')"),
            QStringLiteral("insert into tab_produto_fornecedor (id_produto_fornecedor, id_produto, id_fornecedor) values (1, 1, 2)"),
        });
        shared::mainConnection().IBDezeridi.defaultTransaction()->commit();
    }
    QString planilha(const std::vector<LinhaProduto>& linhas, const QString& nome = QStringLiteral("Precos.xls"))
    {
        const QString caminho = pasta_.filePath(nome);
        platform::workbook::Writer w(caminho);
        platform::workbook::Sheet& s = w.addSheet();
        int r = 0;
        for (const LinhaProduto& l : linhas) {
            for (const auto& [c, v] : l)
                s.writeText(r, c - 1, v);
            ++r;
        }
        w.close();
        return caminho;
    }
    imports::ResultadoQuadro importa(const std::vector<LinhaProduto>& linhas, bool atualizar = false)
    {
        platform::ui::Script::clearShown();
        abertos_.clear();
        return imports::ImportaPlanilhaProdutos(planilha(linhas), imports::OpcoesImportaProdutos{atualizar},
                                                shared::mainConnection().IBDezeridi);
    }
    static QString valor(const QString& sql)
    {
        platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
        tr.start();
        platform::db::Rows r = platform::db::open(tr, sql);
        if (r.eof())
            return {};
        return r[0].isNull() ? QStringLiteral("null") : r[0].asString().trimmed();
    }
    static QString valor(const char* sql) { return valor(QString::fromUtf8(sql)); }
    static QStringList tipos(const imports::ResultadoQuadro& r)
    {
        QStringList t;
        for (const auto& e : r.entradas)
            t << QString::number(e.linha) + QStringLiteral(" ") + e.tipo + QStringLiteral(" / ") + e.descricao;
        return t;
    }
    static QStringList mensagens()
    {
        QStringList m;
        for (const auto& s : platform::ui::Script::shown())
            m << s.text;
        return m;
    }
    QTemporaryDir pasta_;
    QStringList abertos_;
};

struct CasoProduto {
    const char* nome;
    bool atualizar;
    std::vector<LinhaProduto> linhas;
    int lidos, gravados;
    QStringList log;
    const char* consulta;
    const char* esperado;
};

const QString kProdNaoAtualizado =
    QStringLiteral("Não Atualizado / Produto já cadastrado e não foram atualizados os dados");
const char* const kProdAmbos = "select list(nm_produto || ':' || cd_produto || ':' || coalesce(cast(vl_venda as varchar(20)), '-'), ';')"
                               " from (select * from cad_produto order by id_produto)";

TEST_F(ImportaProdutosSuite, RegrasDaLinha)
{
    const std::vector<CasoProduto> casos = {
        {"cabeçalho pulado e não contado", false, {{{1, "Nome do Produto (completo)"}, {4, "Código"}}, {{1, "Arruela"}, {4, "A1"}}},
         1, 1, {}, "select nm_produto || '|' || ds_produto_nf || '|' || nm_produto_reduzido || '|' || cd_produto_fab || '|' || ds_unidade"
                   " from cad_produto where cd_produto = 'A1'",
         "Arruela|Arruela|Arruela|A1|UN"},
        {"sem código", false, {{{1, "Arruela"}}}, 1, 0, {"1 Faltou Informação / Não tem o Código do Produto"},
         "select count(*) from cad_produto", "2"},
        {"sem nome nem código numa linha de espaços", false, {{{1, "  "}, {2, "x"}}}, 1, 0,
         {"1 Faltou Informação / Não tem o Nome do Produto", "1 Faltou Informação / Não tem o Código do Produto"},
         "select count(*) from cad_produto", "2"},
        {"código p/ NF existente ao manter", false, {{{1, "Arruela"}, {4, "A1"}, {5, "F2"}}}, 1, 0,
         {"1 Não Incluído / Código p/ NF já cadastrado"}, "select count(*) from cad_produto", "2"},
        {"código p/ NF existente ao atualizar", true, {{{1, "Porca"}, {4, "P2"}, {5, "F2"}, {16, "3"}}}, 1, 0,
         {"1 Não Incluído / Código p/ NF já cadastrado"}, kProdAmbos, "Parafuso:P1:-;Porca:P2:-"},
        {"origem 9, letra, vazia e 3", false,
         {{{1, "A"}, {4, "A"}, {22, "9"}}, {{1, "B"}, {4, "B"}, {22, "x"}}, {{1, "C"}, {4, "C"}}, {{1, "D"}, {4, "D"}, {22, "3"}}}, 4, 4,
         {}, "select list(id_origem_merc, '') from (select * from cad_produto where id_produto > 2 order by cd_produto)", "0003"},
        {"NCM com pontos ou só dígitos", false, {{{1, "A"}, {4, "A"}, {25, "8471.30.12"}}, {{1, "B"}, {4, "B"}, {25, " 84713012 "}}},
         2, 2, {}, "select list(ds_codigo_ipi, ';') from (select * from cad_produto where id_produto > 2 order by cd_produto)",
         "8471.30.12;8471.30.12"},
        {"atualizar pelo nome leva o código", true, {{{1, "Parafuso"}, {4, "P9"}, {16, "12,5"}}}, 1, 1, {}, kProdAmbos,
         "Parafuso:P9:12.5000;Porca:P2:-"},
        {"manter produto pelo código", false, {{{1, "Parafuso Novo"}, {4, "P1"}, {16, "9"}}}, 1, 0, {"1 " + kProdNaoAtualizado},
         kProdAmbos, "Parafuso:P1:-;Porca:P2:-"},
        {"manter produto pelo nome", false, {{{1, "Porca"}, {4, "Z9"}}}, 1, 0, {"1 " + kProdNaoAtualizado}, kProdAmbos,
         "Parafuso:P1:-;Porca:P2:-"},
        {"código de um e nome de outro", true, {{{1, "Porca"}, {4, "P1"}, {16, "9"}}}, 1, 0,
         {"1 Não Atualizado / O código é de um produto e o nome é de outro; nenhum dos dois foi alterado"}, kProdAmbos,
         "Parafuso:P1:-;Porca:P2:-"},
        {"código com caracteres inválidos", false, {{{1, "Arruela"}, {4, "a#1"}}}, 1, 0,
         {"1 Informação Inválida / Código do Produto com caracteres inválidos"}, "select count(*) from cad_produto", "2"},
        {"código com minúsculas e espaço guardado como escrito", false, {{{1, "Arruela"}, {4, "ab 1"}}}, 1, 1, {},
         "select cd_produto || '|' || cd_produto_fab from cad_produto where nm_produto = 'Arruela'", "ab 1|ab 1"},
        {"atualizar guarda PIS, kit e local; vazio limpa o preço", true, {{{1, "Parafuso"}, {4, "P1"}, {16, "10,50"}}}, 1, 1, {},
         "select cast(po_pis_sai as varchar(20)) || '|' || st_montagem || '|' || cd_local || '|' || coalesce(cast(vl_compra as"
         " varchar(20)), 'nulo') || '|' || cast(vl_venda as varchar(20)) from cad_produto where id_produto = 1",
         "1.6500|S|A1|nulo|10.5000"},
        {"valores fixos e zeros ao incluir", false, {{{1, "Arruela"}, {4, "A1"}, {11, "1.234,56"}, {18, "5"}}}, 1, 1, {},
         "select cast(po_cofins_ent as varchar(20)) || st_montagem || st_controlar_estoque || cd_forma_obtencao || '|'"
         " || cast(vl_compra as varchar(20)) || '|' || qt_estoque_min || '|' || iif(dt_cadastro = current_date, 'hoje', 'outra')"
         " from cad_produto where cd_produto = 'A1'",
         "0.0000NST|1234.5600|5|hoje"},
        {"apóstrofos e aspas como dados", false, {{{1, "Copo 'Lagoinha'; --"}, {4, "C1"}, {28, "a'b"}}}, 1, 1, {},
         "select nm_produto || '|' || nm_web_site from cad_produto where cd_produto = 'C1'", "Copo \"Lagoinha\"; --|a\"b"},
        {"erro ao salvar registra e segue", false, {{{1, "A"}, {4, "A"}, {24, "99999"}}, {{1, "B"}, {4, "B"}}}, 2, 1,
         {"1 Erro ao Salvar registro: *"}, "select list(nm_produto, '') from (select * from cad_produto where id_produto > 2)", "B"},
    };
    for (const CasoProduto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        reinicia();
        const imports::ResultadoQuadro r = importa(caso.linhas, caso.atualizar);
        EXPECT_EQ(r.lidos, caso.lidos);
        EXPECT_EQ(r.gravados, caso.gravados);
        QStringList log = tipos(r);
        if (caso.log.size() == 1 && caso.log[0].endsWith(QLatin1Char('*')) && log.size() == 1) {
            EXPECT_TRUE(log[0].startsWith(caso.log[0].chopped(1))) << log[0].toStdString();
            EXPECT_TRUE(log[0].endsWith(QStringLiteral(" / Erro ao importar"))) << log[0].toStdString();
        } else {
            EXPECT_EQ(log, caso.log);
        }
        EXPECT_EQ(valor(caso.consulta), QString::fromUtf8(caso.esperado));
        EXPECT_EQ(abertos_.size(), caso.log.isEmpty() ? 0 : 1);
    }
}

TEST_F(ImportaProdutosSuite, CadastrosReferidos)
{
    // Two rows naming the same new group, type, activity, ICMS group and
    // cost centre; a client as manufacturer; a new supplier; the cost group
    // "Geral" as spelled.
    const imports::ResultadoQuadro r =
        importa({{{1, "A"}, {4, "A"}, {7, "Cliente Um"}, {8, "Peça"}, {9, "Ferragens"}, {10, "Indústria"}, {23, "Tributado"},
                  {32, "Oficina"}, {33, "Fornecedor Novo"}},
                 {{1, "B"}, {4, "B"}, {7, "Fábrica Nova"}, {8, "Peça"}, {9, "Ferragens"}, {10, "Indústria"}, {23, "Tributado"},
                  {32, "Oficina"}, {33, "Fornecedor Novo"}}});
    EXPECT_EQ(r.gravados, 2);
    EXPECT_TRUE(r.entradas.empty()) << tipos(r).join(';').toStdString();
    EXPECT_EQ(valor("select (select count(*) from tab_grupo_produto) || (select count(*) from tab_tipo_produto)"
                    " || (select count(*) from tab_atividade) || (select count(*) from tab_grupo_icms)"
                    " || (select count(*) from tab_centro_custo) || (select count(*) from tab_grupo_custo) from rdb$database"),
              QStringLiteral("111111"));
    EXPECT_EQ(valor("select count(distinct id_gr_produto || '/' || id_tp_produto || '/' || id_atividade || '/' || id_grupo_icms"
                    " || '/' || id_centro_custo) from cad_produto where id_produto > 2"),
              QStringLiteral("1"));
    EXPECT_EQ(valor("select id_grupo_custo || st_exige_especificacao from tab_centro_custo, tab_tipo_produto"), QStringLiteral("7N"));
    // The client is the manufacturer and keeps its categories.
    EXPECT_EQ(valor("select p.id_fabrica || c.ct_cliente || c.ct_fabrica from cad_produto p join cad_pessoa c on c.id_pessoa ="
                    " p.id_fabrica where p.cd_produto = 'A'"),
              QStringLiteral("1SN"));
    // The new manufacturer and supplier: legal persons of their category, coded by key and check digit.
    EXPECT_EQ(valor("select tp_pessoa || ct_fabrica || ct_fornecedor || ct_cliente || st_ativo_inativo ||"
                    " iif(cd_pessoa = id_pessoa || '' or cd_pessoa starting with id_pessoa, 'ok', cd_pessoa)"
                    " from cad_pessoa where nm_pessoa = 'Fábrica Nova'"),
              QStringLiteral("JSNNSok"));
    EXPECT_EQ(valor("select count(*) from cad_pessoa where nm_pessoa = 'Fornecedor Novo' and ct_fornecedor = 'S'"
                    " and id_log_inc is not null and dh_log_inc is not null"),
              QStringLiteral("1"));
    EXPECT_EQ(valor("select count(*) from tab_produto_fornecedor f join cad_pessoa p on p.id_pessoa = f.id_fornecedor"
                    " where p.nm_pessoa = 'Fornecedor Novo'"),
              QStringLiteral("2"));

    // The supplier already linked: no second link; a new cost centre with no
    // "GERAL" creates the group.
    testsupport::execute({QStringLiteral("delete from tab_grupo_custo")});
    shared::mainConnection().IBDezeridi.defaultTransaction()->commit();
    const imports::ResultadoQuadro r2 = importa({{{1, "Parafuso"}, {4, "P1"}, {32, "Loja"}, {33, "Fornecedor Dois"}}}, true);
    EXPECT_EQ(r2.gravados, 1);
    EXPECT_EQ(valor("select count(*) from tab_produto_fornecedor where id_produto = 1"), QStringLiteral("1"));
    EXPECT_EQ(valor("select g.nm_grupo_custo from tab_centro_custo c join tab_grupo_custo g on g.id_grupo_custo = c.id_grupo_custo"
                    " where c.nm_centro_custo = 'Loja'"),
              QStringLiteral("GERAL"));
}

TEST_F(ImportaProdutosSuite, CodigoDaPrimeiraPessoaEDaPessoaComCodigoTomado)
{
    testsupport::execute({QStringLiteral("delete from tab_produto_fornecedor"), QStringLiteral("delete from cad_pessoa"),
                          QStringLiteral("alter sequence GEN_CAD_PESSOA_ID_PESSOA restart with 0")});
    shared::mainConnection().IBDezeridi.defaultTransaction()->commit();
    const QString codigo1 = AcrescentaDigitoVerificador(QStringLiteral("1"));
    const QString codigo3 = AcrescentaDigitoVerificador(QStringLiteral("3"));
    ASSERT_EQ(codigo1.size(), 2);
    const imports::ResultadoQuadro r = importa({{{1, "A"}, {4, "A"}, {7, "Fábrica"}}});
    EXPECT_EQ(r.gravados, 1);
    EXPECT_EQ(valor("select list(id_pessoa || ':' || cd_pessoa, ';') from cad_pessoa"), QStringLiteral("1:%1").arg(codigo1));

    // Key 2 holds the code key 3 would take: the supplier gets it with "A".
    testsupport::execute({QStringLiteral("insert into cad_pessoa (nm_pessoa, cd_pessoa, tp_pessoa) values ('X', '%1', 'J')").arg(codigo3)});
    shared::mainConnection().IBDezeridi.defaultTransaction()->commit();
    const imports::ResultadoQuadro r2 = importa({{{1, "B"}, {4, "B"}, {33, "Fornecedor"}}});
    EXPECT_EQ(r2.gravados, 1);
    EXPECT_EQ(valor("select list(id_pessoa || ':' || cd_pessoa, ';') from (select * from cad_pessoa order by id_pessoa)"),
              QStringLiteral("1:%1;2:%2;3:%2A").arg(codigo1, codigo3));
}

TEST_F(ImportaProdutosSuite, CelulaQueNaoConverteParaNaLinha)
{
    const imports::ResultadoQuadro r =
        importa({{{1, "A"}, {4, "A"}}, {{1, "B"}, {4, "B"}, {11, "12a"}, {9, "Grupo B"}}, {{1, "C"}, {4, "C"}}});
    EXPECT_EQ(r.fim, imports::ResultadoQuadro::Fim::Interrompido);
    EXPECT_EQ(r.lidos, 2);
    EXPECT_EQ(r.gravados, 1);
    EXPECT_EQ(valor("select list(nm_produto, '') from (select * from cad_produto where id_produto > 2)"), QStringLiteral("A"));
    EXPECT_EQ(valor("select count(*) from tab_grupo_produto"), QStringLiteral("0"));
    const QStringList m = mensagens();
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0], QStringLiteral("Algumas ocorrências foram registradas no log de processamento."));
    EXPECT_EQ(m[1], QStringLiteral("Houve um erro na gravação dos dados !\nImportação interrompida na linha 2: \"12a\" não é um número"
                                   " válido (coluna 11, Preço de Compra).\nQuantidade de registros lidos: 2\n"
                                   "Quantidade de registros gravados: 1"));
    EXPECT_EQ(abertos_, QStringList{pasta_.filePath(QStringLiteral("Precos_Log.xlsx"))});
}

TEST_F(ImportaProdutosSuite, PlanilhaVaziaEArquivoQueNaoEPlanilha)
{
    const imports::ResultadoQuadro r = importa({});
    EXPECT_EQ(r.lidos, 0);
    EXPECT_EQ(r.gravados, 0);
    EXPECT_TRUE(abertos_.isEmpty());
    EXPECT_TRUE(QFile::exists(pasta_.filePath(QStringLiteral("Precos_Log.xlsx"))));
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Processamento realizado com sucesso. \nQuantidade de registros lidos:0\n"
                                                      "Quantidade de registros gravados: 0")});

    const QString lixo = pasta_.filePath(QStringLiteral("Lixo.xls"));
    {
        QFile f(lixo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray bytes;
        for (int i = 0; i < 4096; ++i)
            bytes.append(char((i * 37) & 0xff));
        f.write(bytes);
    }
    platform::ui::Script::clearShown();
    const imports::ResultadoQuadro r2 =
        imports::ImportaPlanilhaProdutos(lixo, imports::OpcoesImportaProdutos{}, shared::mainConnection().IBDezeridi);
    EXPECT_EQ(r2.fim, imports::ResultadoQuadro::Fim::Abandonado);
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens()[0].startsWith(imports::MensagemFalhaAbertura()));
    EXPECT_EQ(valor("select count(*) from cad_produto"), QStringLiteral("2"));
}

// The log as LibreOffice reads it: sheet "Produtos", the sheet rows in "Linha".
TEST_F(ImportaProdutosSuite, LogLidoPeloLibreOffice)
{
    const imports::ResultadoQuadro r =
        importa({{{1, "Nome do Produto"}}, {{1, "Sem Código"}}, {{1, "Parafuso"}, {4, " P1 "}}});
    ASSERT_FALSE(r.log.isEmpty());
    QTemporaryDir perfil, saida;
    QProcess soffice;
    soffice.start(QStringLiteral("soffice"), {QStringLiteral("-env:UserInstallation=file://") + perfil.path(), QStringLiteral("--headless"),
                                              QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"),
                                              QStringLiteral("--outdir"), saida.path(), r.log});
    ASSERT_TRUE(soffice.waitForFinished(120000));
    QFile csv(saida.filePath(QStringLiteral("Precos_Log.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0].trimmed(), QStringLiteral("Linha,Código,Produto,Tipo de Ocorrência,Descrição"));
    EXPECT_EQ(linhas[1].trimmed(), QStringLiteral("2,,Sem Código,Faltou Informação,Não tem o Código do Produto"));
    EXPECT_EQ(linhas[2].trimmed(), QStringLiteral("3,P1,Parafuso,Não Atualizado,Produto já cadastrado e não foram atualizados os dados"));
}

}  // namespace

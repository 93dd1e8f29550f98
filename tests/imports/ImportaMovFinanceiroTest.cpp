#include "imports/UnImportaMovFinanceiro.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

using LinhaFin = std::map<int, QString>;

// The financial movement import on a copy of the template: own company
// "E1" (1); client "CLI" (2), CNPJ 11222333000181 (stored bare, as the
// register holds every CNPJ); motive group "Vendas" (10) with the
// motives "Venda" (type 2) and "Especial" (type 5); an operation (900)
// imported with outside id 77 whose commission is to be calculated.
class ImportaMovFinanceiroSuite : public testsupport::DatabaseSuite {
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
            QStringLiteral("delete from mov_financeiro_centro_custo"),
            QStringLiteral("delete from mov_financeiro"),
            QStringLiteral("delete from mov_nf_comercio"),
            QStringLiteral("delete from tab_centro_custo"),
            QStringLiteral("delete from tab_grupo_custo"),
            QStringLiteral("delete from tab_motivo_financ"),
            QStringLiteral("delete from tab_grupo_motivo"),
            QStringLiteral("delete from cad_end_pessoa"),
            QStringLiteral("delete from cad_pessoa"),
            QStringLiteral("insert into cad_pessoa (id_pessoa, nm_pessoa, cd_pessoa, tp_pessoa, ct_empresa) values (1, 'Empresa', 'E1', 'J', 'S')"),
            QStringLiteral("insert into cad_pessoa (id_pessoa, nm_pessoa, cd_pessoa, tp_pessoa, no_cnpj_cpf) values (2, 'Cliente', 'CLI', 'J',"
                           " '11222333000181')"),
            QStringLiteral("insert into tab_grupo_motivo (id_grupo_motivo, nm_grupo_motivo) values (10, 'Vendas')"),
            QStringLiteral("insert into tab_motivo_financ (id_motivo_financ, ds_motivo_financ, id_grupo_motivo, id_tp_mov_financ)"
                           " values (20, 'Venda', 10, 2)"),
            QStringLiteral("insert into tab_motivo_financ (id_motivo_financ, ds_motivo_financ, id_grupo_motivo, id_tp_mov_financ)"
                           " values (21, 'Especial', 10, 5)"),
            QStringLiteral("insert into tab_nat_operacao (id_nat_operacao, cd_interno, nm_natureza_interno, id_tp_mov_estoque)"
                           " select 60, 'V1', 'Venda', 2 from rdb$database where not exists (select 1 from tab_nat_operacao where"
                           " id_nat_operacao = 60)"),
            QStringLiteral("insert into mov_nf_comercio (id_nf_comercio, id_empresa, id_nat_operacao, id_destinatario_remetente, id_st_nf,"
                           " dt_emissao, id_externo, st_calc_comissao) values (900, 1, 60, 2, 2, '2026-01-05', 77, 'S')"),
        });
        shared::mainConnection().IBDezeridi.defaultTransaction()->commit();
    }
    QString planilha(const std::vector<LinhaFin>& linhas)
    {
        const QString caminho = pasta_.filePath(QStringLiteral("Financeiro.xls"));
        platform::workbook::Writer w(caminho);
        platform::workbook::Sheet& s = w.addSheet();
        s.writeText(0, 0, QStringLiteral("Pagador"));
        int r = 1;
        for (const LinhaFin& l : linhas) {
            for (const auto& [c, v] : l)
                s.writeText(r, c - 1, v);
            ++r;
        }
        w.close();
        return caminho;
    }
    imports::ResultadoQuadro importa(const std::vector<LinhaFin>& linhas, bool pesquisar = true)
    {
        platform::ui::Script::clearShown();
        abertos_.clear();
        return imports::ImportaPlanilhaMovFinanceiro(planilha(linhas), imports::OpcoesImportaMovFinanceiro{pesquisar},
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
            t << e.tipo + QStringLiteral(" / ") + e.descricao;
        return t;
    }
    static LinhaFin documento(const QString& numero, const LinhaFin& mudancas = {})
    {
        LinhaFin l{{1, "CLI"}, {2, "2"}, {3, "Vendas"}, {4, "Venda"}, {5, numero}, {6, "01/03/2026"}, {8, "E1"}, {9, "31/03/2026"}, {10, "100,00"}};
        for (const auto& [c, v] : mudancas)
            l[c] = v;
        return l;
    }
    QTemporaryDir pasta_;
    QStringList abertos_;
};

const QString kFinErro = QStringLiteral("Erro na importação / ");

TEST_F(ImportaMovFinanceiroSuite, Casos)
{
    struct Caso {
        const char* nome;
        std::vector<LinhaFin> linhas;
        bool pesquisar;
        int gravados;
        QStringList log;
        const char* consulta;
        const char* esperado;
    };
    const std::vector<Caso> casos = {
        {"cabeçalho e três documentos", {documento("a1"), documento("A2"), documento("A3")}, true, 3, {},
         "select list(no_documento, ',') from (select no_documento from mov_financeiro order by 1)", "A1,A2,A3"},
        {"o que está além da coluna 56 não é lido", {documento("A1", {{57, "nota"}, {70, "x"}})}, true, 1, {},
         "select no_documento from mov_financeiro", "A1"},
        {"documento repetido gravado uma vez", {documento("D1"), documento("d1")}, true, 1, {kFinErro + "Documento já cadastrado."},
         "select count(*) from mov_financeiro", "1"},
        {"sem vencimento e sem principal", {documento("D1", {{9, ""}, {10, ""}})}, true, 0,
         {"Faltou Informação / Não tem Data de Vencimento", "Faltou Informação / Não tem Valor Principal"},
         "select count(*) from mov_financeiro", "0"},
        {"tipo 5 sem motivo", {documento("D1", {{2, "5"}})}, true, 0, {"Informação Incorreta / Tipo de Movimento Incorreto"},
         "select count(*) from tab_motivo_financ", "2"},
        {"tipo 5 com motivo", {documento("D1", {{2, "5"}, {4, "Especial"}})}, true, 1, {},
         "select id_motivo_financ || '|' || id_tp_mov_financ from mov_financeiro", "21|5"},
        {"valor de baixa", {documento("D1", {{11, "1,00"}, {21, "10,00"}, {26, "2,50"}})}, true, 1, {},
         "select cast(vl_baixa as varchar(20)) from mov_financeiro", "93.50"},
        {"operação não encontrada", {documento("D1", {{31, "78"}})}, true, 0,
         {kFinErro + "Não encontrada a operacação comercial correspondente."}, "select count(*) from mov_financeiro", "0"},
        {"operação encontrada", {documento("D1", {{31, "77"}})}, true, 1, {},
         "select id_nf_comercio || st_calc_comissao from mov_financeiro", "900S"},
        {"CNPJ com pontuação achado pelos dígitos", {documento("D1", {{1, "11.222.333/0001-81"}})}, true, 1, {},
         "select id_pessoa from mov_financeiro", "2"},
        {"CNPJ desconhecido cria um cliente", {documento("D1", {{1, "44555666000199"}})}, true, 1, {},
         "select p.nm_pessoa || p.ct_cliente || p.ct_fornecedor from mov_financeiro f join cad_pessoa p on p.id_pessoa = f.id_pessoa",
         "44555666000199SN"},
        {"pagador novo de uma conta a pagar é fornecedor", {documento("D1", {{1, "Novo Fornecedor"}, {2, "1"}, {4, "Compra"}})}, true, 1,
         {}, "select p.ct_cliente || p.ct_fornecedor || f.id_tp_mov_financ from mov_financeiro f join cad_pessoa p on p.id_pessoa = f.id_pessoa",
         "NS1"},
        {"nome achado só com a pesquisa", {documento("D1", {{1, "Cliente"}})}, true, 1, {}, "select id_pessoa from mov_financeiro", "2"},
        {"sem a pesquisa o nome cria outra pessoa", {documento("D1", {{1, "Cliente"}})}, false, 1, {},
         "select count(*) from cad_pessoa where nm_pessoa = 'Cliente'", "2"},
        {"rateios de 40 e 60", {documento("D1", {{32, "Adm"}, {33, "Loja"}, {34, "40,00"}, {35, "Adm"}, {36, "Fábrica"}, {37, "60,00"}})},
         true, 1, {}, "select list(po_rateio || '/' || vl_rateio, ',') from (select * from mov_financeiro_centro_custo order by po_rateio)",
         "40.00/40.00,60.00/60.00"},
        // The second split and the next row name no group: their new
        // centres go under the group of the first split.
        {"rateio sem grupo usa o grupo do rateio anterior",
         {documento("D1", {{32, "Adm"}, {33, "Loja"}, {34, "40,00"}, {36, "Fábrica"}, {37, "60,00"}}),
          documento("D2", {{33, "Depósito"}, {34, "100,00"}})},
         true, 2, {},
         "select list(c.nm_centro_custo || '/' || g.nm_grupo_custo || '/' || r.vl_rateio, ',') from (select * from"
         " mov_financeiro_centro_custo order by vl_rateio, id_centro_custo) r join tab_centro_custo c on c.id_centro_custo = r.id_centro_custo"
         " join tab_grupo_custo g on g.id_grupo_custo = c.id_grupo_custo",
         "Loja/Adm/40.00,Fábrica/Adm/60.00,Depósito/Adm/100.00"},
        // A new centre before any group of the run cannot be registered: its
        // split is left out and the log says so; the document is stored.
        {"centro novo sem grupo na execução", {documento("D1", {{33, "Loja"}, {34, "40,00"}})}, true, 1,
         {QStringLiteral("Faltou Informação / Rateio 1 não gravado: o Centro de Custo \"Loja\" não existe e não foi informado o Grupo de"
                         " Custo (coluna 32)")},
         "select (select count(*) from mov_financeiro) || '|' || (select count(*) from mov_financeiro_centro_custo) from rdb$database",
         "1|0"},
        {"principal 0 não rateia", {documento("D1", {{10, "0"}, {32, "Adm"}, {33, "Loja"}, {34, "40,00"}})}, true, 1, {},
         "select (select count(*) from mov_financeiro_centro_custo) || '|' || (select count(*) from tab_centro_custo) from rdb$database",
         "0|1"},
        {"motivo com aspas e comentário", {documento("D1", {{4, "'; --"}})}, true, 1, {},
         "select m.ds_motivo_financ from mov_financeiro f join tab_motivo_financ m on m.id_motivo_financ = f.id_motivo_financ", "'; --"},
        {"texto num valor", {documento("D1", {{21, "dez"}})}, true, 0, {QStringLiteral("Erro Importação / Coluna 21: \"dez\" não é um valor.")},
         "select count(*) from mov_financeiro", "0"},
        {"sem data de emissão", {documento("D1", {{6, ""}})}, true, 0,
         {QStringLiteral("Erro Importação / Coluna 6: \"\" não é uma data (dd/mm/aaaa).")}, "select count(*) from mov_financeiro", "0"},
        {"empresa desconhecida", {documento("D1", {{8, "E9"}})}, true, 0, {kFinErro + "Nossa empresa não cadastrada."},
         "select count(*) from cad_pessoa", "2"},
        {"situação, forma, conta e rateio criados", {documento("D1", {{13, "Em carteira"}, {28, "Boleto"}, {29, "Caixa"}, {30, "Por área"}})},
         true, 1, {},
         "select s.ds_situacao_cobranca || '|' || p.ds_tp_pagto || '|' || c.nm_conta || '|' || c.id_titular || '|' || r.ds_tp_rateio"
         " from mov_financeiro f join tab_situacao_cobranca s on s.id_situacao_cobranca = f.id_situacao_cobranca"
         " join fix_tp_pagto p on p.id_tp_pagto = f.id_tp_pagto join cad_conta c on c.id_conta = f.id_conta"
         " join tab_tp_rateio r on r.id_tp_rateio = f.id_tp_rateio",
         "Em carteira|Boleto|Caixa|1|Por área"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        reinicia();
        const imports::ResultadoQuadro r = importa(caso.linhas, caso.pesquisar);
        EXPECT_EQ(r.lidos, int(caso.linhas.size()));
        EXPECT_EQ(r.gravados, caso.gravados);
        EXPECT_EQ(tipos(r), caso.log) << tipos(r).join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(valor(caso.consulta), QString::fromUtf8(caso.esperado));
        if (!caso.log.isEmpty()) {
            EXPECT_EQ(r.entradas.back().linha, int(caso.linhas.size()) + 1);  // the sheet row
            EXPECT_EQ(r.entradas.back().codigo, caso.linhas.back().at(6));
        }
    }
}

// An account the sheet names for the second own company is that company's,
// not the first one's.
TEST_F(ImportaMovFinanceiroSuite, ContaCriadaPertenceAEmpresaDaLinha)
{
    reinicia();
    testsupport::execute({QStringLiteral("insert into cad_pessoa (id_pessoa, nm_pessoa, cd_pessoa, tp_pessoa, ct_empresa)"
                                         " values (5, 'Filial', 'E5', 'J', 'S')")});
    shared::mainConnection().IBDezeridi.defaultTransaction()->commit();
    const imports::ResultadoQuadro r = importa({documento("D1", {{8, "E5"}, {29, "Caixa Filial"}})}, true);
    EXPECT_EQ(r.gravados, 1) << tipos(r).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(valor("select f.id_empresa || '|' || c.nm_conta || '|' || c.id_titular from mov_financeiro f"
                    " join cad_conta c on c.id_conta = f.id_conta"),
              QStringLiteral("5|Caixa Filial|5"));
}

TEST_F(ImportaMovFinanceiroSuite, LinhaQueFalhaNaoDeixaMovimentoNemRateios)
{
    testsupport::execute({QStringLiteral("create exception EX_IMPORTA_FIN_TESTE 'falha forçada'")});
    shared::mainConnection().IBDezeridi.defaultTransaction()->commit();
    testsupport::execute({QStringLiteral("create trigger TESTE_IMPORTA_FIN_FALHA for mov_financeiro_centro_custo before insert as begin"
                                         " if (new.vl_rateio = 13) then exception EX_IMPORTA_FIN_TESTE; end")});
    shared::mainConnection().IBDezeridi.defaultTransaction()->commit();
    auto comRateio = [](const QString& numero, const QString& valor) {
        return documento(numero, {{32, "Adm"}, {33, "Loja"}, {34, "10,00"}, {35, "Adm"}, {36, "Outra " + numero}, {37, valor}});
    };
    const imports::ResultadoQuadro r = importa({comRateio("D1", "20,00"), comRateio("D2", "13,00"), comRateio("D3", "30,00")});
    testsupport::execute({QStringLiteral("drop trigger TESTE_IMPORTA_FIN_FALHA"), QStringLiteral("drop exception EX_IMPORTA_FIN_TESTE")});
    shared::mainConnection().IBDezeridi.defaultTransaction()->commit();
    EXPECT_EQ(r.lidos, 3);
    EXPECT_EQ(r.gravados, 2);
    ASSERT_EQ(r.entradas.size(), 1u);
    EXPECT_EQ(r.entradas[0].tipo, QStringLiteral("Erro Importação"));
    EXPECT_EQ(r.entradas[0].linha, 3);
    EXPECT_EQ(valor("select list(no_documento, ',') from (select no_documento from mov_financeiro order by 1)"), QStringLiteral("D1,D3"));
    EXPECT_EQ(valor("select count(*) from mov_financeiro_centro_custo"), QStringLiteral("4"));
    // The failing row's centre went with it.
    EXPECT_EQ(valor("select count(*) from tab_centro_custo where nm_centro_custo = 'Outra D2'"), QStringLiteral("0"));
    EXPECT_EQ(QFileInfo(r.log).fileName(), QStringLiteral("Financeiro_Log.xls"));
    EXPECT_EQ(abertos_, QStringList{r.log});
}

TEST_F(ImportaMovFinanceiroSuite, LinhaDoisVaziaNadaLido)
{
    const imports::ResultadoQuadro r = importa({LinhaFin{{5, "sem pagador"}}});
    EXPECT_EQ(r.lidos, 0);
    EXPECT_TRUE(abertos_.isEmpty());
    EXPECT_EQ(platform::ui::Script::shown().back().text,
              QStringLiteral("Processamento realizado com sucesso.\nQuantidade de registros lidos: 0\nQuantidade de registros gravados: 0"));
}

// The log keeps the start of the issue date: 10 characters for missing
// data, 15 for a wrong type; and the first 15 characters of the document
// number in upper case.
TEST_F(ImportaMovFinanceiroSuite, LogGuardaOInicioDaDataEDoDocumento)
{
    reinicia();
    const QString data = QStringLiteral("  01/03/2026 08:30:00 ");
    const QString numero = QStringLiteral(" nf-0001-abcdefghijk ");
    const imports::ResultadoQuadro r =
        importa({documento(numero, {{6, data}, {9, ""}}), documento(numero, {{6, data}, {2, "5"}})});
    ASSERT_EQ(tipos(r), (QStringList{QStringLiteral("Faltou Informação / Não tem Data de Vencimento"),
                                     QStringLiteral("Informação Incorreta / Tipo de Movimento Incorreto")}));
    EXPECT_EQ(r.entradas[0].codigo, QStringLiteral("01/03/2026"));
    EXPECT_EQ(r.entradas[1].codigo, QStringLiteral("01/03/2026 08:3"));
    for (const auto& e : r.entradas)
        EXPECT_EQ(e.nome, QStringLiteral("NF-0001-ABCDEFG"));
    // The workbook the user opens holds the same.
    platform::workbook::Reader leitor(r.log);
    const platform::workbook::SheetContents s = leitor.sheet(0);
    EXPECT_EQ(s.text(1, 1), QStringLiteral("01/03/2026"));
    EXPECT_EQ(s.text(2, 1), QStringLiteral("01/03/2026 08:3"));
    EXPECT_EQ(s.text(2, 2), QStringLiteral("NF-0001-ABCDEFG"));
}

}  // namespace

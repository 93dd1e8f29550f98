#include "imports/UnImportaItensOperacao.h"
#include "imports/UnImportaOperacaoComercial.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

using LinhaOp = std::map<int, QString>;

// The operation and item imports on a copy of the template: own company
// "E1" (1), client "CLI" (2) with a billing address, seller "VEND" (3),
// carrier "TRA" (4), a person "NAOVEND" (5) that sells nothing; operation
// types "V1" (60, commission to pay) and "C1" (61); product "ABC" (70); an
// operation of an earlier import (900, outside id 77).
class ImportaOperacoesSuite : public testsupport::DatabaseSuite {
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
            QStringLiteral("delete from mov_nf_comercio_item"),
            QStringLiteral("delete from mov_nf_comercio"),
            QStringLiteral("delete from cad_end_pessoa"),
            QStringLiteral("delete from cad_pessoa"),
            QStringLiteral("delete from tab_nat_operacao"),
            QStringLiteral("delete from cad_produto"),
            QStringLiteral("delete from fix_tp_operacao"),
            QStringLiteral("insert into cad_pessoa (id_pessoa, nm_pessoa, cd_pessoa, tp_pessoa, ct_empresa) values (1, 'Empresa', 'E1', 'J', 'S')"),
            QStringLiteral("insert into cad_pessoa (id_pessoa, nm_pessoa, cd_pessoa, tp_pessoa) values (2, 'Cliente', 'CLI', 'F')"),
            QStringLiteral("insert into cad_pessoa (id_pessoa, nm_pessoa, cd_pessoa, tp_pessoa, ct_represent) values (3, 'Vendedor', 'VEND', 'F', 'S')"),
            QStringLiteral("insert into cad_pessoa (id_pessoa, nm_pessoa, cd_pessoa, tp_pessoa, ct_transport) values (4, 'Transp', 'TRA', 'J', 'S')"),
            QStringLiteral("insert into cad_pessoa (id_pessoa, nm_pessoa, cd_pessoa, tp_pessoa) values (5, 'Outro', 'NAOVEND', 'F')"),
            QStringLiteral("insert into tab_nat_operacao (id_nat_operacao, cd_interno, nm_natureza_interno, id_tp_mov_estoque, st_comissao_pagar)"
                           " values (60, 'V1', 'Venda', 2, 'S')"),
            QStringLiteral("insert into tab_nat_operacao (id_nat_operacao, cd_interno, nm_natureza_interno, id_tp_mov_estoque, st_comissao_pagar)"
                           " values (61, 'C1', 'Compra', 1, 'N')"),
            QStringLiteral("insert into cad_produto (id_produto, cd_produto, nm_produto, ds_unidade) values (70, 'ABC', 'Produto ABC', 'PC')"),
            QStringLiteral("insert into mov_nf_comercio (id_nf_comercio, id_empresa, id_nat_operacao, id_destinatario_remetente, id_st_nf,"
                           " dt_emissao, id_externo) values (900, 1, 60, 2, 2, '2026-01-05', 77)"),
        });
        shared::mainConnection().IBDezeridi.defaultTransaction()->commit();
    }
    QString planilha(const std::vector<LinhaOp>& linhas, const QString& nome)
    {
        const QString caminho = pasta_.filePath(nome);
        platform::workbook::Writer w(caminho);
        platform::workbook::Sheet& s = w.addSheet();
        int r = 0;
        for (const LinhaOp& l : linhas) {
            for (const auto& [c, v] : l)
                s.writeText(r, c - 1, v);
            ++r;
        }
        w.close();
        return caminho;
    }
    imports::ResultadoQuadro operacoes(const std::vector<LinhaOp>& linhas)
    {
        platform::ui::Script::clearShown();
        abertos_.clear();
        return imports::ImportaPlanilhaOperacoes(planilha(linhas, QStringLiteral("Operacoes.xls")), shared::mainConnection().IBDezeridi);
    }
    imports::ResultadoQuadro itens(const std::vector<LinhaOp>& linhas)
    {
        platform::ui::Script::clearShown();
        abertos_.clear();
        return imports::ImportaPlanilhaItensOperacao(planilha(linhas, QStringLiteral("Itens.xls")), shared::mainConnection().IBDezeridi);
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
    // A whole operation row: outside id, document number and changes.
    static LinhaOp operacao(const QString& externo, const QString& numero, const LinhaOp& mudancas = {})
    {
        LinhaOp l{{1, externo}, {2, "E1"},      {3, "V1"},          {4, "1"},     {5, numero},   {7, "2"},
                {8, "CLI"},   {9, "10/03/2026"}, {11, "100,5"},    {37, "110,25"}, {38, "TRA"}, {56, "VEND"},
                {61, "2,5"},  {84, "0"},       {88, "Venda"},      {89, "Boleto"}, {43, "12,3456"}};
        for (const auto& [c, v] : mudancas)
            l[c] = v;
        return l;
    }
    static LinhaOp item(const QString& externo, const QString& codigo, const LinhaOp& mudancas = {})
    {
        LinhaOp l{{1, externo}, {2, codigo}, {3, "2,5"}, {4, "4,1234"}, {8, "0"}, {9, "40"}, {19, "1,5"}, {23, "Produto novo"}, {24, "10,3"}};
        for (const auto& [c, v] : mudancas)
            l[c] = v;
        return l;
    }
    QTemporaryDir pasta_;
    QStringList abertos_;
};

const QString kOpErro = QStringLiteral("Erro na importação / ");

TEST_F(ImportaOperacoesSuite, OperacaoGravadaComCodigosResolvidos)
{
    const imports::ResultadoQuadro r = operacoes({operacao("1001", "123", {{18, "'; --"}})});
    EXPECT_EQ(r.lidos, 1);
    EXPECT_EQ(r.gravados, 1);
    EXPECT_TRUE(r.entradas.empty()) << tipos(r).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(valor("select id_empresa || '|' || id_nat_operacao || '|' || id_tp_mov_estoque || '|' || id_destinatario_remetente || '|'"
                    " || id_transportadora || '|' || id_vendedor || '|' || ds_serie_nf || '|' || nr_nota_fiscal || '|' || dt_emissao"
                    " || '|' || vl_produtos || '|' || vl_total_nf || '|' || po_comissao || '|' || vl_total_peso_brut || '|' ||"
                    " st_calc_comissao || ct_garantia || ct_mostrar_comissao || '|' || vl_despesa_extra || '|' || ds_motivo_desc1"
                    " from mov_nf_comercio where id_externo = 1001"),
              QStringLiteral("1|60|2|2|4|3|1|123|2026-03-10|100.50|110.25|2.50|12.3456|SNN|0.00|'; --"));
    EXPECT_EQ(valor("select coalesce(cast(dt_situacao_orcamento as varchar(10)), 'vazia') from mov_nf_comercio where id_externo = 1001"),
              QStringLiteral("vazia"));
    EXPECT_EQ(valor("select t.ds_tp_operacao || '|' || p.ds_tp_pagto || '|' || p.st_uso_pdv from mov_nf_comercio n"
                    " join fix_tp_operacao t on t.id_tp_operacao = n.id_tp_operacao join fix_tp_pagto p on p.id_tp_pagto = n.id_tp_pagto"
                    " where n.id_externo = 1001"),
              QStringLiteral("Venda|Boleto|N"));
    // The earlier import's outside id was reset.
    EXPECT_EQ(valor("select id_externo from mov_nf_comercio where id_nf_comercio = 900"), QStringLiteral("0"));
    EXPECT_TRUE(abertos_.isEmpty());
    EXPECT_EQ(platform::ui::Script::shown().back().text,
              QStringLiteral("Processamento realizado com sucesso.\nQuantidade de registros lidos: 1\nQuantidade de registros gravados: 1"));
}

TEST_F(ImportaOperacoesSuite, LinhasRecusadas)
{
    struct Caso {
        const char* nome;
        std::vector<LinhaOp> linhas;
        int gravados;
        QStringList log;
        const char* consulta;
        const char* esperado;
    };
    const std::vector<Caso> casos = {
        {"tipo em minúsculas", {operacao("1", "5", {{3, "v1"}})}, 0, {kOpErro + "Inclusão não realizada. CFOP v1 não cadastrada."},
         "select count(*) from mov_nf_comercio", "1"},
        {"empresa desconhecida", {operacao("1", "5", {{2, "E9"}})}, 0, {kOpErro + "Nossa empresa não cadastrada."},
         "select count(*) from mov_nf_comercio", "1"},
        {"empresa que não é nossa", {operacao("1", "5", {{2, "CLI"}})}, 0, {kOpErro + "Nossa empresa não cadastrada."},
         "select count(*) from mov_nf_comercio", "1"},
        {"destinatário desconhecido", {operacao("1", "5", {{8, "X"}})}, 0, {kOpErro + "Remetente/Destinatário não encontrado."},
         "select count(*) from mov_nf_comercio", "1"},
        {"sem data de emissão", {operacao("1", "5", {{9, ""}})}, 0, {kOpErro + "Data emissão não informada."},
         "select count(*) from mov_nf_comercio", "1"},
        {"o mesmo documento duas vezes", {operacao("1", "5"), operacao("2", "5")}, 1, {kOpErro + "Documento já cadastrado."},
         "select id_externo from mov_nf_comercio where nr_nota_fiscal = 5", "1"},
        {"série vazia comparada a nula", {operacao("1", "5", {{4, ""}}), operacao("2", "5", {{4, ""}})}, 1,
         {kOpErro + "Documento já cadastrado."}, "select coalesce(ds_serie_nf, 'nula') from mov_nf_comercio where id_externo = 1", "nula"},
        {"vendedor que não vende fica vazio", {operacao("1", "5", {{56, "naovend"}})}, 1, {},
         "select coalesce(id_vendedor, 0) from mov_nf_comercio where id_externo = 1", "0"},
        {"vendedor em minúsculas", {operacao("1", "5", {{56, "vend"}})}, 1, {},
         "select id_vendedor from mov_nf_comercio where id_externo = 1", "3"},
        {"data de situação", {operacao("1", "5", {{84, "02/01/2026"}})}, 1, {},
         "select cast(dt_situacao_orcamento as varchar(10)) from mov_nf_comercio where id_externo = 1", "2026-01-02"},
        {"texto num valor", {operacao("1", "5", {{11, "cem reais"}})}, 0, {kOpErro + "Coluna 11: \"cem reais\" não é um valor."},
         "select count(*) from mov_nf_comercio", "1"},
        {"data impossível", {operacao("1", "5", {{10, "31/02/2026"}})}, 0,
         {kOpErro + "Coluna 10: \"31/02/2026\" não é uma data (dd/mm/aaaa)."}, "select count(*) from mov_nf_comercio", "1"},
        {"número que não é inteiro", {operacao("1", "5 or 1=1")}, 0, {kOpErro + "Coluna 5: \"5 or 1=\" não é um número inteiro."},
         "select count(*) from mov_nf_comercio", "1"},
        {"id externo que não é número", {operacao("1", "5"), operacao("2 or 1=1", "6")}, 1,
         {kOpErro + "Número da operação inválido: \"2 or 1=1\"."}, "select count(*) from mov_nf_comercio", "2"},
        {"tipo de operação vazio fica sem", {operacao("1", "5", {{88, ""}})}, 1, {},
         "select coalesce(id_tp_operacao, 0) from mov_nf_comercio where id_externo = 1", "0"},
        {"mesmo tipo de operação uma vez", {operacao("1", "5"), operacao("2", "6", {{88, "VENDA"}})}, 2, {},
         "select count(*) from fix_tp_operacao", "1"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        reinicia();
        const imports::ResultadoQuadro r = operacoes(caso.linhas);
        EXPECT_EQ(r.lidos, int(caso.linhas.size()));
        EXPECT_EQ(r.gravados, caso.gravados);
        EXPECT_EQ(tipos(r), caso.log);
        EXPECT_EQ(valor(caso.consulta), QString::fromUtf8(caso.esperado));
        EXPECT_EQ(abertos_.size(), caso.log.isEmpty() ? 0 : 1);
        if (!caso.log.isEmpty()) {
            // The sheet row, the issue date and the document number.
            const auto& e = r.entradas.back();
            EXPECT_EQ(e.linha, int(caso.linhas.size()));
            EXPECT_EQ(e.codigo, caso.linhas.back().at(9));
            EXPECT_EQ(e.nome, caso.linhas.back().at(5).trimmed());
        }
    }
}

TEST_F(ImportaOperacoesSuite, A1VazioAindaZeraEPlanilhaDeOutroLayoutNada)
{
    imports::ResultadoQuadro r = operacoes({LinhaOp{{2, "E1"}}});
    EXPECT_EQ(r.lidos, 0);
    EXPECT_EQ(valor("select id_externo from mov_nf_comercio where id_nf_comercio = 900"), QStringLiteral("0"));
    EXPECT_EQ(platform::ui::Script::shown().back().text,
              QStringLiteral("Processamento realizado com sucesso.\nQuantidade de registros lidos: 0\nQuantidade de registros gravados: 0"));

    // The people workbook given to the operations import: refused before
    // the reset.
    reinicia();
    r = operacoes({LinhaOp{{1, "Tipo de Pessoa (F/J)"}, {2, "Nome"}}, LinhaOp{{1, "F"}, {2, "Fulano"}}});
    EXPECT_EQ(r.fim, imports::ResultadoQuadro::Fim::Abandonado);
    EXPECT_EQ(valor("select id_externo from mov_nf_comercio where id_nf_comercio = 900"), QStringLiteral("77"));
    EXPECT_TRUE(platform::ui::Script::shown().back().text.startsWith(QStringLiteral("A planilha não está no layout")));
    // Cells past column 103.
    r = operacoes({operacao("1", "5", {{104, "x"}})});
    EXPECT_EQ(r.fim, imports::ResultadoQuadro::Fim::Abandonado);
    EXPECT_EQ(valor("select id_externo from mov_nf_comercio where id_nf_comercio = 900"), QStringLiteral("77"));
}

TEST_F(ImportaOperacoesSuite, FalhaNaGravacaoRegistradaEAsOutrasInteiras)
{
    // An empty status cannot be saved (the column is required).
    const imports::ResultadoQuadro r = operacoes({operacao("1", "5"), operacao("2", "6", {{7, ""}}), operacao("3", "7")});
    EXPECT_EQ(r.lidos, 3);
    EXPECT_EQ(r.gravados, 2);
    ASSERT_EQ(r.entradas.size(), 1u);
    EXPECT_EQ(r.entradas[0].linha, 2);
    EXPECT_TRUE(r.entradas[0].descricao.startsWith(QStringLiteral("Erro ao inserir o registro!. "))) << r.entradas[0].descricao.toStdString();
    EXPECT_EQ(valor("select list(id_externo, ',') from (select id_externo from mov_nf_comercio where id_externo > 0 order by 1)"),
              QStringLiteral("1,3"));
    EXPECT_EQ(QFileInfo(r.log).fileName(), QStringLiteral("Operacoes_Log.xls"));
    EXPECT_EQ(abertos_, QStringList{r.log});
}

TEST_F(ImportaOperacoesSuite, ItensDasOperacoes)
{
    ASSERT_EQ(operacoes({operacao("1001", "5"), operacao("1002", "6")}).gravados, 2);
    // Items of an operation from a later import by the same outside id
    // would be ambiguous: 77 is given to two operations.
    testsupport::execute({QStringLiteral("update mov_nf_comercio set id_externo = 77 where id_externo = 1002"),
                          QStringLiteral("update mov_nf_comercio set id_externo = 77 where id_nf_comercio = 900")});
    shared::mainConnection().IBDezeridi.defaultTransaction()->commit();
    const QString naoEncontrada = kOpErro + QStringLiteral("Não encontrada a operacação comercial correspondente.");
    const imports::ResultadoQuadro r = itens({
        item("1001", "abc"),
        item("1001", "xyz9", {{8, "2"}, {9, "0"}}),
        item("1001", "ABC", {{8, "10"}, {9, "101"}}),
        item("5555", "ABC"),
        item("77", "ABC"),
        item("1001", "ABC", {{3, "dois"}}),
        item("1001", "ABC", {{19, ""}}),
        item("1001", "XYZ9"),
    });
    EXPECT_EQ(r.lidos, 8);
    EXPECT_EQ(r.gravados, 4);
    ASSERT_EQ(r.entradas.size(), 5u);
    EXPECT_EQ(tipos(r).mid(0, 4), (QStringList{
                                       QStringLiteral("Aviso de alerta / O produto xyz9 foi incluido na tabela. Complete os demais dados."),
                                       naoEncontrada,
                                       naoEncontrada,
                                       kOpErro + QStringLiteral("Coluna 3: \"dois\" não é um valor."),
                                   }));
    EXPECT_TRUE(r.entradas[4].descricao.startsWith(QStringLiteral("Erro ao salvar o registro, com a menssagem: ")));
    EXPECT_EQ(r.entradas[1].linha, 4);
    EXPECT_EQ(r.entradas[1].codigo, QStringLiteral("ABC"));
    EXPECT_EQ(r.entradas[1].nome, QStringLiteral("5555"));
    EXPECT_EQ(valor("select list(i.nm_produto || ':' || i.cd_situacao_tributaria || ':' || i.vl_total || ':' || i.qt_produto, ',') from"
                    " (select * from mov_nf_comercio_item order by id_nf_comercio_item) i"),
              QStringLiteral("Produto ABC:040:10.31:2.500,Produto novo:200:10.31:2.500,Produto ABC:001:10.31:2.500,"
                             "Produto novo:040:10.31:2.500"));
    EXPECT_EQ(valor("select cd_produto || '|' || cd_produto_fab || '|' || ds_unidade || '|' || st_venda || st_loja_virtual || '|' ||"
                    " qt_da_caixa from cad_produto where id_produto <> 70"),
              QStringLiteral("xyz9|xyz9|UN|SS|1"));
    EXPECT_EQ(platform::ui::Script::shown().back().text,
              QStringLiteral("Processamento realizado com sucesso. \nQuantidade de registros lidos:8\nQuantidade de registros gravados: 4"));
}

TEST_F(ImportaOperacoesSuite, LogLidoPeloLibreOffice)
{
    // The log is named "_Log.xls" as users know it; LibreOffice reads it by its content.
    const imports::ResultadoQuadro r = operacoes({operacao("1", "5", {{2, "E9"}})});
    ASSERT_EQ(QFileInfo(r.log).fileName(), QStringLiteral("Operacoes_Log.xls"));
    QTemporaryDir perfil, saida;
    QProcess soffice;
    soffice.start(QStringLiteral("soffice"), {QStringLiteral("-env:UserInstallation=file://") + perfil.path(), QStringLiteral("--headless"),
                                              QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"),
                                              QStringLiteral("--outdir"), saida.path(), r.log});
    ASSERT_TRUE(soffice.waitForFinished(120000));
    QFile csv(saida.filePath(QStringLiteral("Operacoes_Log.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0].trimmed(), QStringLiteral("Linha,Data Emissão,Nr Nota Fiscal,Tipo de Ocorrência,Descrição"));
    EXPECT_EQ(linhas[1].trimmed(), QStringLiteral("1,10/03/2026,5,Erro na importação,Nossa empresa não cadastrada."));
}

TEST_F(ImportaOperacoesSuite, ArquivoGrandeDemaisRecusado)
{
    const QString grande = pasta_.filePath(QStringLiteral("Grande.xls"));
    QFile f(grande);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(imports::kTamanhoMaximoPlanilha + 1));
    f.close();
    platform::ui::Script::clearShown();
    const imports::ResultadoQuadro r = imports::ImportaPlanilhaOperacoes(grande, shared::mainConnection().IBDezeridi);
    EXPECT_EQ(r.fim, imports::ResultadoQuadro::Fim::Abandonado);
    // Refused before the outside ids are touched.
    EXPECT_EQ(valor("select id_externo from mov_nf_comercio where id_nf_comercio = 900"), QStringLiteral("77"));
}

TEST_F(ImportaOperacoesSuite, SituacaoTributaria)
{
    using imports::ImportaItensOperacao;
    EXPECT_EQ(ImportaItensOperacao::SituacaoTributaria("0", "40"), QStringLiteral("040"));
    EXPECT_EQ(ImportaItensOperacao::SituacaoTributaria("2", "0"), QStringLiteral("200"));
    EXPECT_EQ(ImportaItensOperacao::SituacaoTributaria("10", "0"), QStringLiteral("000"));
    EXPECT_EQ(ImportaItensOperacao::SituacaoTributaria("", ""), QStringLiteral("000"));
}

}  // namespace

#include "ImportaPessoasTest.h"

#include "people/UnPlanilhaPessoas.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

// What a person is, without keys: the register's columns the workbook
// carries, the names behind its links, its contacts and its addresses.
QString retrato()
{
    platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
    tr.start();
    QStringList linhas;
    const QString pessoa = QStringLiteral(
        "select p.id_pessoa, p.tp_pessoa, p.nm_pessoa, p.nm_pesquisa, p.cd_pessoa, p.ct_cliente, p.ct_fornecedor, p.ct_fabrica,"
        " p.ct_empresa, p.ct_outros, p.ct_transport, p.ct_funcionario, p.ct_represent, p.ct_outros_2, p.ct_outros_9,"
        " p.no_cnpj_cpf, p.no_ie_rg, p.no_nire, p.no_insc_municipal, p.cd_produtor, p.ct_categoria, p.cd_contabil, p.nm_web_site,"
        " p.dt_cadastro, p.st_ativo_inativo, a.nm_atividade, r1.nm_regiao_venda, r2.nm_regiao_venda, v.no_cnpj_cpf,"
        " g.nm_grupo_empresa, t.ds_tabela_preco, tr.no_cnpj_cpf, p.id_st_credito, p.tx_restricao, p.tx_obs_pessoa,"
        " p.ct_tributacao_icms, p.vl_saldo"
        " from cad_pessoa p left join tab_atividade a on a.id_atividade = p.id_atividade"
        " left join tab_regiao_venda r1 on r1.id_regiao_venda = p.id_regiao_venda"
        " left join tab_regiao_venda r2 on r2.id_regiao_venda = p.id_regiao_venda2"
        " left join cad_pessoa v on v.id_pessoa = p.id_vendedor left join tab_grupo_empresa g on g.id_grupo_empresa = p.id_grupo_empresa"
        " left join tab_tabela_preco t on t.id_tabela_preco = p.id_tabela_preco left join cad_pessoa tr on tr.id_pessoa = p.id_transportadora"
        " order by p.cd_pessoa");
    for (platform::db::Rows r = platform::db::open(tr, pessoa); !r.eof(); r.next()) {
        QStringList campos;
        for (int c = 1; c < 37; ++c)
            campos << (r[c].isNull() ? QString() : r[c].asString().trimmed());
        linhas << campos.join(QLatin1Char('|'));
        const platform::db::Params id{{"id", r[0].asInteger()}};
        for (platform::db::Rows c = platform::db::open(tr,
                                                       QStringLiteral("select nm_contato, no_fone, nm_e_mail, dt_nascimento from cad_contato_pessoa"
                                                                      " where id_pessoa = :id order by nm_contato"),
                                                       id);
             !c.eof(); c.next())
            linhas << QStringLiteral("  contato ") + QStringList{c[0].asString(), c[1].asString(), c[2].asString(), c[3].asString()}.join('|');
        for (platform::db::Rows e = platform::db::open(
                 tr,
                 QStringLiteral("select e.nm_logradouro, e.ds_numero, e.ds_complemento, e.nm_bairro, e.no_cep, upper(c.nm_cidade), c.sg_estado,"
                                " upper(pa.nm_pais), upper(pp.nm_cidade), e.st_fatura || e.st_entrega || e.st_cobranca"
                                " from cad_end_pessoa e join tab_cidade c on c.id_cidade = e.id_cidade"
                                " join tab_estado es on es.sg_estado = c.sg_estado join tab_pais pa on pa.id_pais = es.id_pais"
                                " left join tab_cidade pp on pp.id_cidade = e.id_praca_pagto where e.id_pessoa = :id order by e.nm_logradouro"),
                 id);
             !e.eof(); e.next()) {
            QStringList campos;
            for (int c = 0; c < 10; ++c)
                campos << e[c].asString().trimmed();
            linhas << QStringLiteral("  endereço ") + campos.join('|');
        }
    }
    return linhas.join(QLatin1Char('\n'));
}

// The export's workbook of a fixture, imported into an empty database,
// gives the same people, contacts and addresses.
TEST_F(ImportaPessoasSuite, VoltaDaPlanilhaExportada)
{
    testsupport::execute({
        QStringLiteral("insert into tab_cidade (id_cidade, nm_cidade, sg_estado) values (101, 'Campinas', 'SP')"),
        QStringLiteral("insert into tab_atividade (id_atividade, nm_atividade) values (1, 'Comércio')"),
        QStringLiteral("insert into tab_regiao_venda (id_regiao_venda, nm_regiao_venda) values (1, 'Norte')"),
        QStringLiteral("insert into tab_regiao_venda (id_regiao_venda, nm_regiao_venda) values (2, 'Sul')"),
        QStringLiteral("insert into tab_grupo_empresa (id_grupo_empresa, nm_grupo_empresa) values (1, 'Grupo A')"),
        QStringLiteral("insert into tab_tabela_preco (id_tabela_preco, ds_tabela_preco) values (1, 'Balcão')"),
        QStringLiteral("update cad_pessoa set nm_pesquisa = 'Zeta', ct_cliente = 'N', ct_fornecedor = 'N', ct_fabrica = 'N',"
                       " ct_empresa = 'N', ct_outros = 'N', ct_transport = 'N', ct_funcionario = 'N', ct_outros_2 = 'N',"
                       " ct_outros_9 = 'N', st_ativo_inativo = 'S', dt_cadastro = '2020-01-01' where id_pessoa = 3"),
        QStringLiteral("update cad_pessoa set nm_pesquisa = 'Beta', no_cnpj_cpf = '12345678000199', tp_pessoa = 'J',"
                       " ct_cliente = 'N', ct_fornecedor = 'N', ct_fabrica = 'N', ct_empresa = 'N', ct_outros = 'N',"
                       " ct_transport = 'S', ct_funcionario = 'N', ct_represent = 'N', ct_outros_2 = 'N', ct_outros_9 = 'N',"
                       " st_ativo_inativo = 'S', dt_cadastro = '2021-02-02' where id_pessoa = 2"),
        QStringLiteral("update cad_pessoa set nm_pesquisa = 'Alfa Ltda', ct_cliente = 'S', ct_fornecedor = 'N', ct_fabrica = 'N',"
                       " ct_empresa = 'N', ct_outros = 'N', ct_transport = 'N', ct_funcionario = 'N', ct_represent = 'N',"
                       " ct_outros_2 = 'S', ct_outros_9 = 'N', no_ie_rg = '123.456', no_nire = 'N1', no_insc_municipal = 'IM9',"
                       " cd_produtor = 'P7', ct_categoria = 'R', cd_contabil = '1.1.2', nm_web_site = 'alfa.com.br',"
                       " dt_cadastro = '2024-03-05', st_ativo_inativo = 'S', id_atividade = 1, id_regiao_venda = 1,"
                       " id_regiao_venda2 = 2, id_vendedor = 3, id_grupo_empresa = 1, id_tabela_preco = 1, id_transportadora = 2,"
                       " id_st_credito = 2, tx_restricao = 'Cheque', tx_obs_pessoa = 'Cliente antigo',"
                       " ct_tributacao_icms = 'S', vl_saldo = 1234.56 where id_pessoa = 1"),
        QStringLiteral("insert into cad_contato_pessoa (id_contato_pessoa, id_pessoa, nm_contato, no_fone, nm_e_mail, dt_nascimento,"
                       " st_contato_cobranca) values (1, 1, 'Ana', '1133334444', 'ana@alfa.com.br', '1990-01-02', 'S')"),
        QStringLiteral("insert into cad_contato_pessoa (id_contato_pessoa, id_pessoa, nm_contato, no_fone) values (2, 1, 'Bia', '119')"),
        QStringLiteral("insert into cad_end_pessoa (id_end_pessoa, id_pessoa, nm_logradouro, ds_numero, ds_complemento, nm_bairro,"
                       " no_cep, id_cidade, id_praca_pagto, st_fatura, st_entrega, st_cobranca) values"
                       " (1, 1, 'Rua A', '10', 'sala 2', 'Centro', '01000000', 100, 101, 'S', 'N', 'S')"),
        QStringLiteral("insert into cad_end_pessoa (id_end_pessoa, id_pessoa, nm_logradouro, ds_numero, ds_complemento, nm_bairro,"
                       " no_cep, id_cidade, st_fatura, st_entrega, st_cobranca) values"
                       " (2, 1, 'Rua B', '20', '', 'Vila', '13000000', 101, 'N', 'S', 'N')"),
        QStringLiteral("insert into cad_end_pessoa (id_end_pessoa, id_pessoa, nm_logradouro, ds_numero, ds_complemento, nm_bairro,"
                       " no_cep, id_cidade, st_fatura, st_entrega, st_cobranca) values"
                       " (3, 2, 'Av C', '5', '', 'Bairro', '13000001', 101, 'S', 'S', 'S')"),
    });
    shared::mainConnection().IBDezeridi.defaultTransaction()->commit();
    const QString antes = retrato();
    const QString arquivo = pasta_.filePath(QStringLiteral("Exportadas.xlsx"));
    {
        platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
        tr.start();
        ASSERT_EQ(people::GeraPlanilhaPadrao(tr, arquivo, {}), 3);
    }
    // With the update option or without it: the seller and the carrier the
    // first row creates from their numbers are filled by their own rows.
    for (const bool atualizar : {true, false}) {
        SCOPED_TRACE(atualizar ? "atualizando" : "sem atualizar");
        testsupport::execute({QStringLiteral("delete from cad_end_pessoa"), QStringLiteral("delete from cad_contato_pessoa"),
                              QStringLiteral("delete from cad_pessoa"), QStringLiteral("delete from tab_cidade"),
                              QStringLiteral("delete from tab_estado"), QStringLiteral("delete from tab_pais"),
                              QStringLiteral("delete from tab_atividade"), QStringLiteral("delete from tab_regiao_venda"),
                              QStringLiteral("delete from tab_grupo_empresa"), QStringLiteral("delete from tab_tabela_preco")});
        shared::mainConnection().IBDezeridi.defaultTransaction()->commit();
        platform::ui::Script::clearShown();
        const imports::ResultadoQuadro r = imports::ImportaPlanilhaPessoas(
            arquivo, imports::OpcoesImportaPessoas{imports::BuscaPessoa::CnpjCpf, atualizar}, shared::mainConnection().IBDezeridi);
        EXPECT_EQ(r.lidos, 3);
        EXPECT_EQ(r.gravados, 3);
        EXPECT_TRUE(r.entradas.empty()) << tipos(r).join(';').toStdString();
        EXPECT_EQ(retrato().toStdString(), antes.toStdString());
        // the export's balance column is the balance, not the credit limit
        EXPECT_EQ(valor("select vl_limite_credito from cad_pessoa where nm_pessoa = 'Alfa'"), QStringLiteral("null"));
    }
}

// The log as LibreOffice reads it: sheet "Pessoas", headings bold, column 1 numbers.
TEST_F(ImportaPessoasSuite, LogLidoPeloLibreOffice)
{
    const imports::ResultadoQuadro r = importa({{{2, " "}, {4, "C9"}}, {{2, "Nova"}, {86, "x"}}});
    ASSERT_FALSE(r.log.isEmpty());
    QTemporaryDir perfil, saida;
    auto converte = [&](const QString& formato) {
        QProcess soffice;
        soffice.start(QStringLiteral("soffice"), {QStringLiteral("-env:UserInstallation=file://") + perfil.path(),
                                                  QStringLiteral("--headless"), QStringLiteral("--convert-to"), formato,
                                                  QStringLiteral("--outdir"), saida.path(), r.log});
        EXPECT_TRUE(soffice.waitForFinished(120000));
    };
    converte(QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"));
    QFile csv(saida.filePath(QStringLiteral("Pessoas_Log.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0].trimmed(), QStringLiteral("Linha,Código,Nome,Tipo de Ocorrência,Descrição"));
    EXPECT_EQ(linhas[1].trimmed(), QStringLiteral("1,C9,,Faltou Informação,Não tem o Nome Completo da Pessoa"));
    EXPECT_EQ(linhas[2].trimmed(), QStringLiteral("2,,Nova,Erro Importação,Esta pessoa não foi incluída."));
    converte(QStringLiteral("fods"));
    QFile fods(saida.filePath(QStringLiteral("Pessoas_Log.fods")));
    ASSERT_TRUE(fods.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(fods.readAll());
    EXPECT_TRUE(xml.contains(QStringLiteral("table:name=\"Pessoas\"")));
    EXPECT_TRUE(xml.contains(QStringLiteral("fo:font-weight=\"bold\"")));
    EXPECT_TRUE(xml.contains(QStringLiteral("office:value-type=\"float\" office:value=\"2\"")));
}

}  // namespace

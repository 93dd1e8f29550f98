#include "commercial/UnRegrasPesagem.h"
#include "shared/UnDatas.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "shell/UnNumDocumento.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

using platform::ui::Script;

// Texts compared as UTF-8, so a failure shows them.
#define EXPECT_TEXTO(a, b) EXPECT_EQ(QString(a).toStdString(), QString(b).toStdString())

namespace {

// Company 9010 (code "9010") numbers its tickets from 7, and its ticket
// 9001 already holds number 7; ticket 9002 is archived with 14.800 kg net,
// weighed on vehicle 9001 (plate ABC1D23, SP) for client 9003, a person
// without seller, plan, account or freight kind; operation type 9020
// proposes the retail price (12,3456) of product 9004.
class Pesagem : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        testsupport::execute({
            "delete from MOV_PESAGEM",
            "delete from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO in (select ID_NF_COMERCIO from MOV_NF_COMERCIO"
            " where ID_DESTINATARIO_REMETENTE = 9003)",
            "delete from MOV_NF_COMERCIO where ID_DESTINATARIO_REMETENTE = 9003",
            "update or insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF, CT_EMPRESA)"
            " values (9010, '9010', 'BALANCAS DO NORTE LTDA', 'BALANCAS', '11222333000181', 'S') matching (ID_PESSOA)",
            "update or insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_TRANSPORT)"
            " values (9002, '9002', 'TRANSPORTES RAPIDOS', 'RAPIDOS', 'S') matching (ID_PESSOA)",
            "update or insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE)"
            " values (9003, '9003', 'FAZENDA BOA VISTA', 'BOA VISTA', 'S') matching (ID_PESSOA)",
            "update or insert into CAD_VEICULO (ID_VEICULO, DS_PLACA_VEICULO, SG_ESTADO_LICENCIADO, VL_TARA_VEICULO, ID_PROPRIETARIO)"
            " values (9001, 'ABC1D23', 'SP', 8000, 9002) matching (ID_VEICULO)",
            "update or insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, VL_VENDA)"
            " values (9004, 'SOJA EM GRAOS', 'SOJA EM GRAOS TIPO 1', 'TON', 12.3456) matching (ID_PRODUTO)",
            "update or insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ID_TP_PRECO,"
            " VL_MULTIPLICADOR_PRECO) values (9020, '9020', 'VENDA DE GRAOS', 2, 6, 1) matching (ID_NAT_OPERACAO)",
            "delete from TAB_NUM_DOCUMENTO where ID_EMPRESA = 9010",
            "insert into TAB_NUM_DOCUMENTO (ID_NUM_DOCUMENTO, ID_EMPRESA, ID_MODELO_DOC, DS_SERIE_NF, NO_PROXIMO_NUM)"
            " values (9010, 9010, 99, null, 7)",
            "insert into MOV_PESAGEM (ID_PESAGEM, ID_EMPRESA, NR_TICKET, ID_SITUACAO, ID_VEICULO, NM_CONDUTOR, ID_TRANSPORTADORA,"
            " ID_CLIENTE_FORNECEDOR, ID_PRODUTO, DT_ENTRADA, HR_ENTRADA) values (9001, 9010, 7, 4, 9001, 'JOAO', 9002, 9003, 9004,"
            " current_date, '08:00:00')",
            "insert into MOV_PESAGEM (ID_PESAGEM, ID_EMPRESA, NR_TICKET, ID_SITUACAO, ID_VEICULO, NM_CONDUTOR, ID_TRANSPORTADORA,"
            " ID_CLIENTE_FORNECEDOR, ID_PRODUTO, DT_ENTRADA, HR_ENTRADA, VL_PESO_INICIAL, VL_PESO_FINAL, VL_PESO_DESCONTO,"
            " VL_PESO_LIQUIDO, DS_OBSERVACAO) values (9002, 9010, 8, 4, 9001, 'JOAO', 9002, 9003, 9004, current_date, '08:00:00',"
            " 8000, 23000, 200, 14800, 'Carga de ''soja'' úmida')",
        });
        shared::mainConnection().IBTransaction.commit();
        Script::install();
    }

    void TearDown() override
    {
        Script::uninstall();
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    static platform::db::Transaction& tr() { return shared::mainConnection().IBTransaction; }

    // The refusal a step showed; empty when it went on.
    static QString recusa(const std::function<void()>& acao)
    {
        Script::clearShown();
        try {
            acao();
        } catch (const platform::SilentAbort&) {
            const auto vistos = Script::shown();
            return vistos.empty() ? QStringLiteral("<silent>") : vistos.back().text;
        }
        return {};
    }
};

TEST_F(Pesagem, LeituraDoArquivoDaBalanca)
{
    const QString pasta = testsupport::workFolder(QStringLiteral("balanca"));
    struct Caso {
        const char* pasta;
        const char* arquivo;
        const char* conteudo;  // null: no file
        const char* recusa;
        int leitura;  // 0: nothing read
    };
    const Caso casos[] = {
        {"", "peso.txt", "23000", "Para capturar o peso da balança informe os parâmetros na aba 7G das configurações gerais.", 0},
        {"*", "", "23000", "Para capturar o peso da balança informe os parâmetros na aba 7G das configurações gerais.", 0},
        {"*", "falta.txt", nullptr, "Arquivo de leitura \"*falta.txt\" não encontrado!", 0},
        {"*", "peso.txt", " 23000 \r\n8000\r\n", "", 23000},
        {"*", "peso.txt", "8000", "", 8000},
        {"*", "peso.txt", "", "", 0},
        {"*", "peso.txt", "\n23000", "", 0},
        {"*", "peso.txt", "abc", "", 0},
        {"*", "peso.txt", "0", "", 0},
        {"*", "peso.txt", "-500", "", 0},
        {"*", "peso.txt", "14,8", "", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.conteudo ? c.conteudo : "(sem arquivo)");
        const QString p = QString::fromLatin1(c.pasta) == QLatin1String("*") ? pasta : QString();
        QFile::remove(QDir(pasta).filePath(QStringLiteral("peso.txt")));
        if (c.conteudo) {
            QFile f(QDir(pasta).filePath(QStringLiteral("peso.txt")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.conteudo);
        }
        const commercial::ArquivoBalanca a = commercial::VerificaArquivoBalanca(p, QString::fromLatin1(c.arquivo));
        QString esperada = QString::fromUtf8(c.recusa);
        esperada.replace(QLatin1Char('*'), pasta + QLatin1Char('/'));
        QString recusada = a.recusa;
        EXPECT_TEXTO(recusada.replace(QLatin1String("//"), QLatin1String("/")), esperada.replace(QLatin1String("//"), QLatin1String("/")));
        if (!a.recusa.isEmpty())
            continue;
        const std::optional<int> kg = commercial::LeituraBalanca(a.caminho);
        EXPECT_EQ(kg.value_or(0), c.leitura);
    }
}

TEST_F(Pesagem, NumeroDoTicketPulaOsUsadosEVoltaComAUnidadeDesfeita)
{
    // 7 is ticket 9001's: the next free is 8... also taken by 9002, so 9.
    EXPECT_EQ(commercial::ProximoNumeroTicket(tr(), 9010, 9003), 9);
    EXPECT_TEXTO(testsupport::readValue(QStringLiteral("select no_proximo_num from tab_num_documento where id_num_documento = 9010")),
              QStringLiteral("10"));
    // The counter belongs to the ticket's save: undone, nothing was used.
    tr().rollback();
    EXPECT_TEXTO(testsupport::readValue(QStringLiteral("select no_proximo_num from tab_num_documento where id_num_documento = 9010")),
              QStringLiteral("7"));
    // A ticket keeps seeing its own number as free.
    testsupport::execute({"update tab_num_documento set no_proximo_num = 8 where id_num_documento = 9010"});
    EXPECT_EQ(commercial::ProximoNumeroTicket(tr(), 9010, 9002), 8);
    EXPECT_TEXTO(recusa([] { commercial::ProximoNumeroTicket(tr(), 9002, 9003); }),
              QStringLiteral("Faltou informar o próximo número na tabela de numeração de documentos"));
    // One number, one ticket of the company.
    EXPECT_THROW(testsupport::execute({"update mov_pesagem set nr_ticket = 7 where id_pesagem = 9002"}), std::exception);
}

TEST_F(Pesagem, DoisTicketsNumeradosAoMesmoTempoTemNumerosDistintos)
{
    // Another workstation's print holds the counter: it took 7 and wrote it
    // on its ticket, not yet committed; this print waits for it and takes 8.
    testsupport::execute({"update mov_pesagem set nr_ticket = null"});
    tr().commit();
    platform::db::Database outra;
    outra.setDatabaseName(databasePath());
    outra.setOptions({});
    platform::db::Transaction trOutra(&outra);
    platform::db::Query q(&outra, &trOutra);
    ASSERT_EQ(shell::TomaProximoNumero(q, 9010, 99, QString()), 7);
    q.setSql(QStringLiteral("update mov_pesagem set nr_ticket = 7 where id_pesagem = 9001"));
    q.exec();
    std::thread termina([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        trOutra.commit();
    });
    int numero = 0;
    for (int tentativa = 0; tentativa < 2 && numero == 0; ++tentativa) {
        try {
            numero = commercial::ProximoNumeroTicket(tr(), 9010, 9003);
        } catch (const std::exception&) {
            tr().rollback();
        }
    }
    termina.join();
    outra.disconnect();
    EXPECT_EQ(numero, 8);
}

TEST_F(Pesagem, QuantidadeEPrintDoTicket)
{
    struct Caso {
        const char* unidade;
        const char* quantidade;
    };
    for (const Caso& c : {Caso{"KG", "14800"}, Caso{"kg", "14800"}, Caso{"Ton", "14.8"}, Caso{" TON", "14.8"}, Caso{"SC", "0"}})
        EXPECT_EQ(commercial::QuantidadePesagem(QString::fromLatin1(c.unidade), 14800), platform::Decimal::fromSql(QString::fromLatin1(c.quantidade)))
            << c.unidade;

    EXPECT_TEXTO(commercial::TituloTicket(1, 0, 0), QStringLiteral("TICKET DE PESAGEM ABERTO"));
    EXPECT_TEXTO(commercial::TituloTicket(2, 8000, 0), QStringLiteral("TICKET DE PESAGEM INICIAL"));
    EXPECT_TEXTO(commercial::TituloTicket(4, 8000, 23000), QStringLiteral("TICKET DE PESAGEM FINAL - Carregamento"));
    EXPECT_TEXTO(commercial::TituloTicket(3, 23000, 8000), QStringLiteral("TICKET DE PESAGEM FINAL - Descarregamento"));
    EXPECT_TEXTO(commercial::FormataPeso(14800), QStringLiteral("14.800"));
    EXPECT_TEXTO(commercial::FormataPeso(1234567), QStringLiteral("1.234.567"));

    const auto v = commercial::LeDadosVeiculo(tr(), 9001);
    EXPECT_EQ(v.tara, 8000);
    EXPECT_EQ(v.proprietario, 9002);
    EXPECT_TEXTO(v.motorista, QString());
}

TEST_F(Pesagem, OperacaoDoTicketArquivadoEVinculadaNaMesmaUnidade)
{
    const QDate hoje(2026, 12, 16);
    const int id = commercial::GeraOperacaoPesagem(
        tr(), {9002, 9020, 9004, commercial::QuantidadePesagem(QStringLiteral("TON"), 14800), hoje});
    tr().commit();
    ASSERT_GT(id, 0);
    auto le = [id](const char* sql) {
        return testsupport::readFromSecondAttachment(databasePath(), QString::fromLatin1(sql).arg(id));
    };
    EXPECT_TEXTO(le("select id_empresa || '|' || id_st_nf || '|' || id_destinatario_remetente || '|' || dt_emissao || '|'"
                 " || dt_saida_entrada || '|' || id_nat_operacao || '|' || id_tp_mov_estoque || '|' || id_tp_pagto || '|'"
                 " || ds_nosso_pedido || '|' || ds_placa_veiculo || '|' || ds_uf_placa || '|' || id_transportadora || '|'"
                 " || vl_total_peso_brut || '|' || vl_total_peso_liq || '|' || tx_obs_nf"
                 " from mov_nf_comercio where id_nf_comercio = %1"),
              QStringLiteral("9010|1|9003|2026-12-16|2026-12-16|9020|2|0|8|ABC1D23|SP|9002|14800.0000|14800.0000|"
                             "Carga de 'soja' úmida"));
    EXPECT_TEXTO(le("select coalesce(id_tp_frete, -1) || coalesce(id_vendedor, -1) || coalesce(id_plano_pagto, -1)"
                 " || coalesce(id_conta, -1) from mov_nf_comercio where id_nf_comercio = %1"),
              QStringLiteral("-1-1-1-1"));
    EXPECT_TEXTO(le("select count(*) || '|' || min(nm_produto) || '|' || min(id_produto) || '|' || min(qt_produto) || '|'"
                 " || min(vl_unitario) || '|' || min(vl_total) || '|' || min(po_comissao)"
                 " from mov_nf_comercio_item where id_nf_comercio = %1"),
              QStringLiteral("1|SOJA EM GRAOS TIPO 1|9004|14.800|12.3500|182.71|0.00"));
    EXPECT_TEXTO(le("select id_pesagem from mov_pesagem where id_nf_comercio = %1"), QStringLiteral("9002"));

    // The ticket gives one operation: a second run is refused and writes nothing.
    EXPECT_TEXTO(recusa([&] {
                  commercial::GeraOperacaoPesagem(tr(), {9002, 9020, 9004, platform::Decimal::fromInt64(1), hoje});
              }),
              QStringLiteral("A Operação Comercial desta pesagem já foi gerada anteriormente e será mostrada a seguir."));
    tr().rollback();
    EXPECT_TEXTO(testsupport::readValue(QStringLiteral("select count(*) from mov_nf_comercio where id_destinatario_remetente = 9003")),
              QStringLiteral("1"));
}

TEST_F(Pesagem, OperacaoRecusadaSemArquivarOuComDadosQueFaltam)
{
    testsupport::execute({"update mov_pesagem set id_situacao = 3 where id_pesagem = 9001"});
    const QDate hoje = shared::hoje();
    EXPECT_TEXTO(recusa([&] { commercial::GeraOperacaoPesagem(tr(), {9001, 9020, 9004, platform::Decimal::fromInt64(1), hoje}); }),
              QStringLiteral("Imprima o registro antes de gerar a Operação Comercial"));
    EXPECT_TEXTO(recusa([&] { commercial::GeraOperacaoPesagem(tr(), {9002, 9999, 9004, platform::Decimal::fromInt64(1), hoje}); }),
              QStringLiteral("Não foi possível ler o Registro de Pesagem com o seu veículo, o Cliente / Fornecedor, a Natureza de "
                             "Operação e o Produto escolhidos: algum deles não existe mais."));
    EXPECT_TEXTO(testsupport::readValue(QStringLiteral("select count(*) from mov_nf_comercio where id_destinatario_remetente = 9003")),
              QStringLiteral("0"));
}

}  // namespace

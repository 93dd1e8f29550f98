#include "finance/UnPagamentoComissao.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using platform::Decimal;
using platform::ui::Script;
using testsupport::dec;

namespace pagamento_comissao {

// The amounts of one seller, worked out without a database.
TEST(ContaPagarVendedor, TotalRetencaoELiquido)
{
    struct Caso {
        const char* nome;
        int regime;
        const char *fat, *rec, *acr, *acrIR, *desc, *descIR;
        const char *taxa, *minimo;
        const char *total, *irrf, *liquido;
    } casos[] = {
        {"abaixo_do_minimo", -252, "150", "30", "0", "20", "10", "0", "1.5", "10", "190", "0", "190"},
        {"acima_do_minimo", -252, "150", "30", "0", "20", "10", "0", "10", "10", "190", "20", "170"},
        {"igual_ao_minimo_retem", -252, "100", "0", "0", "0", "0", "0", "10", "10", "100", "10", "90"},
        {"simples_nacional_sem_retencao", -251, "150", "30", "0", "20", "10", "0", "10", "10", "190", "0", "190"},
        {"acrescimo_sem_ir_fora_da_base", -252, "100", "0", "50", "0", "0", "0", "10", "0", "150", "10", "140"},
        {"desconto_com_ir_reduz_a_base", -252, "100", "0", "0", "0", "0", "40", "10", "0", "60", "6", "54"},
        {"retencao_ao_centavo", -252, "33.33", "0", "0", "0", "0", "0", "1.5", "0", "33.33", "0.5", "32.83"},
        {"so_descontos_negativo", -252, "0", "0", "0", "0", "25", "0", "10", "0", "-25", "0", "-25"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        finance::ContaPagarVendedor v;
        v.regimeFederal = c.regime;
        v.faturamento = dec(c.fat);
        v.recebimento = dec(c.rec);
        v.acrescimo = dec(c.acr);
        v.acrescimoIRRF = dec(c.acrIR);
        v.desconto = dec(c.desc);
        v.descontoIRRF = dec(c.descIR);
        finance::CalculaContaPagarVendedor(v, dec(c.taxa), dec(c.minimo));
        EXPECT_EQ(v.total, dec(c.total));
        EXPECT_EQ(v.irrf, dec(c.irrf));
        EXPECT_EQ(v.liquido, dec(c.liquido));
    }
}

// Company 1 (retention rate and minimum set per case), sellers 10 (any
// regime) and 11 (Simples Nacional), motive 7 (a payable, type 1). March
// 2026, for seller 10: billing 100.00 (document 100) and 50.00 (101), a
// received receipt 30.00 (installment 1000), an addition of 20.00 with
// retention (settlement 1) and a deduction of 10.00 without (settlement 2);
// a billing 40.00 of an undelivered document (102) and an open receipt
// 25.00 (installment 1001). Seller 11: billing 80.00 (document 103).
class PagamentoComissao : public testsupport::DatabaseSuite {
public:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        commit({
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'EMPRESA', 'EMPRESA', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT, ID_REGIME_TRIBUTARIO_FEDERAL)"
                           " values (10, 'ANA', 'ANA', 'S', -252)"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT, ID_REGIME_TRIBUTARIO_FEDERAL)"
                           " values (11, 'BRUNO', 'BRUNO', 'S', -251)"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (2, 'CLIENTE', 'CLI')"),
            QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE)"
                           " values (1, '1', 'VENDA', 2)"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC)"
                           " values (7, 'COMISSOES', 1, 1)"),
        });
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        reinicia();
    }

protected:
    static void reinicia()
    {
        Script::clearShown();
        taxa("1.5", "10");
        commit({QStringLiteral("delete from MOV_COMISSAO"), QStringLiteral("delete from MOV_COMISSAO_GERADA"),
                QStringLiteral("delete from MOV_FINANCEIRO"), QStringLiteral("delete from MOV_ACERTO_COMISSAO"),
                QStringLiteral("delete from MOV_NF_COMERCIO"), QStringLiteral("delete from SIS_TRAVA_COMISSAO where NM_TRAVA <> 'LANCAMENTOS'")});
        QStringList sql;
        for (int doc : {100, 101, 102, 103})
            sql << QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                                  " ID_ST_NF, DT_EMISSAO, NR_NOTA_FISCAL) values (%1, 1, 1, 2, 3, '2026-03-05', %1)")
                       .arg(doc);
        for (int fin : {1000, 1001})
            sql << QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_TP_MOV_FINANC,"
                                  " ID_MOTIVO_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_NF_COMERCIO, ID_SITUACAO_COBRANCA)"
                                  " values (%1, '%1', 2, 1, 2, 7, '2026-03-05', '2026-03-20', 100, 100, 0)")
                       .arg(fin);
        for (const char* a : {"1, 20, 'A', 'S'", "2, 10, 'D', 'N'"})
            sql << QStringLiteral("insert into MOV_ACERTO_COMISSAO (ID_ACERTO_COMISSAO, DT_PAGAMENTO, ID_VENDEDOR, VL_ACERTO, TP_ACERTO,"
                                  " ST_IRRF, DS_ACERTO, ID_EMPRESA) values (%1, 'ACERTO', 1)")
                       .arg(QLatin1String(a))
                       .replace(QStringLiteral("values (1,"), QStringLiteral("values (1, '2026-03-15', 10,"))
                       .replace(QStringLiteral("values (2,"), QStringLiteral("values (2, '2026-03-15', 10,"));
        sql << lancamento(1, "1", 10, "100", "100", "null", "null", "S", "S", "N")
            << lancamento(2, "1", 10, "101", "50", "null", "null", "S", "S", "N")
            << lancamento(3, "2", 10, "100", "30", "1000", "null", "S", "S", "N")
            << lancamento(4, "3", 10, "null", "20", "null", "1", "S", "S", "S")
            << lancamento(5, "3", 10, "null", "-10", "null", "2", "S", "S", "N")
            << lancamento(6, "1", 10, "102", "40", "null", "null", "S", "N", "N")
            << lancamento(7, "2", 10, "100", "25", "1001", "null", "N", "S", "N")
            << lancamento(8, "1", 11, "103", "80", "null", "null", "S", "S", "N");
        commit(sql);
    }

    static void commit(const QStringList& sql)
    {
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }
    static void taxa(const char* taxa, const char* minimo)
    {
        commit({QStringLiteral("update CAD_PESSOA set PO_RETENCAO_IR = %1, VL_MINIMO_RETENCAO = %2 where ID_PESSOA = 1")
                    .arg(QLatin1String(taxa), QLatin1String(minimo))});
    }
    static QString lancamento(int id, const char* tipo, int vendedor, const char* doc, const char* valor, const char* fin,
                              const char* acerto, const char* recebido, const char* entregue, const char* irrf)
    {
        return QStringLiteral("insert into MOV_COMISSAO (ID_COMISSAO, TP_REGISTRO, ID_VENDEDOR, ID_NF_COMERCIO, VL_COMISSAO,"
                              " ID_FINANCEIRO, ID_ACERTO_COMISSAO, ST_RECEBIMENTO, ST_ENTREGA, ST_IRRF, ID_EMPRESA, DT_CREDITO,"
                              " ST_PAGAR, ST_CANCELADA) values (%1, '%2', %3, %4, %5, %6, %7, '%8', '%9', '%10', 1, '2026-03-10',"
                              " 'S', 'N')")
            .arg(id)
            .arg(QLatin1String(tipo))
            .arg(vendedor)
            .arg(QLatin1String(doc), QLatin1String(valor), QLatin1String(fin), QLatin1String(acerto), QLatin1String(recebido),
                 QLatin1String(entregue), QLatin1String(irrf));
    }
    static finance::ParametrosPagamentoComissao parametros()
    {
        finance::ParametrosPagamentoComissao p;
        p.inicial = QDate(2026, 3, 1);
        p.final = QDate(2026, 3, 31);
        p.idEmpresa = 1;
        p.idMotivo = 7;
        p.vencimento = QDate(2026, 4, 10);
        p.idUsuario = 0;
        p.hoje = QDate(2026, 4, 2);
        return p;
    }
    static finance::ResultadoPagamentoComissao gera()
    {
        return finance::GeraContasPagarComissao(shared::mainConnection().IBDezeridi, parametros());
    }
    static QString le(const QString& sql) { return testsupport::readFromSecondAttachment(databasePath(), sql); }
    static QString pagaveis(int vendedor)
    {
        return le(QStringLiteral("select VL_DOCUMENTO || '|' || VL_IRRF || '|' || VL_BAIXA || '|' || ID_TP_MOV_FINANC || '|'"
                                 " || ID_MOTIVO_FINANC || '|' || DT_VENCTO || '|' || coalesce(DT_BAIXA, '-') || '|' ||"
                                 " coalesce(ID_NF_COMERCIO, '-') || '|' || DS_HISTORICO from MOV_FINANCEIRO where ID_PESSOA = %1")
                      .arg(vendedor));
    }
    // The protocols, in key order, of the rows of a table.
    static QString protocolos(const char* tabela, const char* chave)
    {
        return le(QStringLiteral("select list(p, ',') from (select %2 || ':' || coalesce(ID_COMISSAO_GERADA, '-') as p from %1 order by %2)")
                      .arg(QLatin1String(tabela), QLatin1String(chave)));
    }
    static bool recusado(const std::function<void()>& acao)
    {
        try {
            acao();
        } catch (const platform::SilentAbort&) {
            return true;
        }
        return false;
    }
};

TEST_F(PagamentoComissao, UmPagavelPorVendedorComARetencao)
{
    struct Caso {
        const char* nome;
        const char *taxa, *minimo;
        const char* ana;
    } casos[] = {
        {"retencao_abaixo_do_minimo", "1.5", "10", "190.00|0.00|190.00"},
        {"retencao_de_dez_por_cento", "10", "10", "190.00|20.00|170.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        reinicia();
        taxa(c.taxa, c.minimo);
        const QString contadorDocumentos = le(QStringLiteral("select gen_id(GEN_MOV_FINANCEIRO_DOC, 0) from RDB$DATABASE"));
        const auto r = gera();
        ASSERT_EQ(r.vendedores.size(), 2u);
        EXPECT_EQ(r.vendedores[0].nome, QStringLiteral("ANA"));
        const QString fixo = QStringLiteral("|1|7|2026-04-10|-|-|Comissões no periodo de: 01/03/2026 até 31/03/2026");
        EXPECT_EQ(pagaveis(10), QLatin1String(c.ana) + fixo);
        // The Simples Nacional seller has nothing retained at any rate.
        EXPECT_EQ(pagaveis(11), QStringLiteral("80.00|0.00|80.00") + fixo);
        EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_FINANCEIRO where ID_COMISSAO_GERADA = %1 and ID_NF_COMERCIO is null")
                         .arg(r.protocolo)),
                  QStringLiteral("2"));
        // The payables take no number from the shared document counter and
        // carry zero commission and base values.
        EXPECT_EQ(le(QStringLiteral("select list(coalesce(NO_DOCUMENTO, '-') || '|' || VL_COMISS_REPRE || '|' || VL_COMISS_SUPER"
                                    " || '|' || VL_BASE_CALCULO, ',') from MOV_FINANCEIRO where ID_COMISSAO_GERADA = %1"
                                    " and ID_NF_COMERCIO is null")
                         .arg(r.protocolo)),
                  QStringLiteral("-|0.00|0.00|0.00,-|0.00|0.00|0.00"));
        EXPECT_EQ(le(QStringLiteral("select gen_id(GEN_MOV_FINANCEIRO_DOC, 0) from RDB$DATABASE")), contadorDocumentos);
        EXPECT_EQ(le(QStringLiteral("select DT_COMISSAO_GERADA || '|' || DT_INICIAL || '|' || DT_FINAL || '|' || ID_EMPRESA || '|' ||"
                                    " DT_VENCTO from MOV_COMISSAO_GERADA where ID_COMISSAO_GERADA = %1")
                         .arg(r.protocolo)),
                  QStringLiteral("2026-04-02|2026-03-01|2026-03-31|1|2026-04-10"));
        // Only what was summed is stamped: the undelivered document's billing
        // and the open receipt wait; the delivered documents, the received
        // installment and the settlements carry the protocol.
        const QString p = QString::number(r.protocolo);
        EXPECT_EQ(protocolos("MOV_COMISSAO", "ID_COMISSAO"),
                  QStringLiteral("1:%1,2:%1,3:%1,4:%1,5:%1,6:-,7:-,8:%1").arg(p));
        EXPECT_EQ(protocolos("MOV_NF_COMERCIO", "ID_NF_COMERCIO"), QStringLiteral("100:%1,101:%1,102:-,103:%1").arg(p));
        EXPECT_EQ(le(QStringLiteral("select list(p, ',') from (select ID_FINANCEIRO || ':' || coalesce(ID_COMISSAO_GERADA, '-') as p"
                                    " from MOV_FINANCEIRO where ID_NF_COMERCIO is not null order by ID_FINANCEIRO)")),
                  QStringLiteral("1000:%1,1001:-").arg(p));
        EXPECT_EQ(protocolos("MOV_ACERTO_COMISSAO", "ID_ACERTO_COMISSAO"), QStringLiteral("1:%1,2:%1").arg(p));
    }
}

TEST_F(PagamentoComissao, OQueFicouAbertoEPagoPorOutraGeracao)
{
    const auto primeira = gera();
    // The same period again: nothing is open, nothing written.
    EXPECT_TRUE(recusado([] { gera(); }));
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Nenhum registro encontrado."));
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_COMISSAO_GERADA")), QStringLiteral("1"));

    // The document is delivered later: the next run pays its billing alone.
    commit({QStringLiteral("update MOV_COMISSAO set ST_ENTREGA = 'S' where ID_COMISSAO = 6")});
    const auto segunda = gera();
    EXPECT_NE(segunda.protocolo, primeira.protocolo);
    ASSERT_EQ(segunda.vendedores.size(), 1u);
    EXPECT_EQ(segunda.vendedores[0].total, dec("40"));
    EXPECT_EQ(protocolos("MOV_NF_COMERCIO", "ID_NF_COMERCIO"),
              QStringLiteral("100:%1,101:%1,102:%2,103:%1").arg(primeira.protocolo).arg(segunda.protocolo));
}

TEST_F(PagamentoComissao, DuasEstacoesAoMesmoTempoPagamUmaVez)
{
    // The second workstation starts while the first holds the company's lock
    // with its stamps not yet committed; it waits, then finds nothing open.
    std::atomic<bool> recusadaNaOutra = false;
    std::atomic<int> protocoloOutra = -1;
    std::thread outra;
    const auto r = finance::GeraContasPagarComissao(shared::mainConnection().IBDezeridi, parametros(), [&](int feitos, int) {
        if (feitos != 1)
            return;
        outra = std::thread([&] {
            platform::db::Database banco;
            banco.setDatabaseName(databasePath());
            try {
                protocoloOutra = finance::GeraContasPagarComissao(banco, parametros()).protocolo;
            } catch (const platform::SilentAbort&) {
                recusadaNaOutra = true;
            }
            banco.disconnect();
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    });
    outra.join();
    EXPECT_TRUE(recusadaNaOutra);
    EXPECT_EQ(protocoloOutra, -1);
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_COMISSAO_GERADA")), QStringLiteral("1"));
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_FINANCEIRO where ID_NF_COMERCIO is null")), QStringLiteral("2"));
    EXPECT_GT(r.protocolo, 0);
}

TEST_F(PagamentoComissao, CancelarDesfazAGeracaoEOPeriodoGeraDeNovo)
{
    const auto r = gera();
    finance::CancelaComissaoGerada(shared::mainConnection().IBDezeridi, r.protocolo);
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_COMISSAO_GERADA")), QStringLiteral("0"));
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_FINANCEIRO")), QStringLiteral("2"));  // the receivables stay
    EXPECT_EQ(protocolos("MOV_COMISSAO", "ID_COMISSAO"), QStringLiteral("1:-,2:-,3:-,4:-,5:-,6:-,7:-,8:-"));
    EXPECT_EQ(protocolos("MOV_NF_COMERCIO", "ID_NF_COMERCIO"), QStringLiteral("100:-,101:-,102:-,103:-"));
    EXPECT_EQ(protocolos("MOV_FINANCEIRO", "ID_FINANCEIRO"), QStringLiteral("1000:-,1001:-"));
    EXPECT_EQ(protocolos("MOV_ACERTO_COMISSAO", "ID_ACERTO_COMISSAO"), QStringLiteral("1:-,2:-"));

    const auto de_novo = gera();
    ASSERT_EQ(de_novo.vendedores.size(), 2u);
    EXPECT_EQ(de_novo.vendedores[0].total, dec("190"));
    EXPECT_EQ(pagaveis(10).left(18), QStringLiteral("190.00|0.00|190.00"));
}

TEST_F(PagamentoComissao, CancelarRecusaComPagavelBaixado)
{
    const auto r = gera();
    const QString id = le(QStringLiteral("select ID_FINANCEIRO from MOV_FINANCEIRO where ID_PESSOA = 11"));
    commit({QStringLiteral("update MOV_FINANCEIRO set DT_BAIXA = '2026-04-10' where ID_PESSOA = 11")});
    // The payable has no number of its own; one the user gave it is named.
    struct Caso {
        const char* nome;
        const char* numero;
        QString texto;
    } casos[] = {
        {"sem_numero", nullptr, QStringLiteral("documento financeiro (código %1) já foi baixado").arg(id)},
        {"numero_dado", "'C-77'", QStringLiteral("documento financeiro Nº C-77 (código %1) já foi baixado").arg(id)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.numero)
            commit({QStringLiteral("update MOV_FINANCEIRO set NO_DOCUMENTO = %1 where ID_PESSOA = 11").arg(QLatin1String(c.numero))});
        Script::clearShown();
        EXPECT_TRUE(recusado([&] { finance::CancelaComissaoGerada(shared::mainConnection().IBDezeridi, r.protocolo); }));
        ASSERT_EQ(Script::shown().size(), 1u);
        EXPECT_TRUE(Script::shown().front().text.contains(c.texto)) << Script::shown().front().text.toStdString();
    }
    // Nothing of the run was undone.
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_COMISSAO_GERADA")), QStringLiteral("1"));
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_FINANCEIRO where ID_COMISSAO_GERADA = %1").arg(r.protocolo)),
              QStringLiteral("3"));  // two payables and the received installment
}

// A failure part-way (the second seller's payable refused by the database)
// leaves nothing of the run: no run row, no stamp, no payable.
TEST_F(PagamentoComissao, UmaFalhaNoMeioNaoDeixaNadaDaGeracao)
{
    commit({QStringLiteral("create exception E_TESTE_PAGAVEL 'pagavel recusado'")});
    commit({QStringLiteral("create trigger T_TESTE_PAGAVEL for MOV_FINANCEIRO before insert as begin"
                           " if (new.ID_PESSOA = 11) then exception E_TESTE_PAGAVEL; end")});
    EXPECT_ANY_THROW(gera());
    commit({QStringLiteral("drop trigger T_TESTE_PAGAVEL")});
    commit({QStringLiteral("drop exception E_TESTE_PAGAVEL")});
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_COMISSAO_GERADA")), QStringLiteral("0"));
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_FINANCEIRO where ID_NF_COMERCIO is null")), QStringLiteral("0"));
    EXPECT_EQ(protocolos("MOV_COMISSAO", "ID_COMISSAO"), QStringLiteral("1:-,2:-,3:-,4:-,5:-,6:-,7:-,8:-"));
    EXPECT_EQ(protocolos("MOV_NF_COMERCIO", "ID_NF_COMERCIO"), QStringLiteral("100:-,101:-,102:-,103:-"));
    // And the period generates afterwards.
    EXPECT_EQ(gera().vendedores.size(), 2u);
}

// The generation record cannot be made: the run says so and may be started
// again, nothing written.
TEST_F(PagamentoComissao, ARegistroDaGeracaoRecusadoAvisaETudoFicaAberto)
{
    commit({QStringLiteral("create exception E_TESTE_GERACAO 'geracao recusada'")});
    commit({QStringLiteral("create trigger T_TESTE_GERACAO for MOV_COMISSAO_GERADA before insert as begin"
                           " exception E_TESTE_GERACAO; end")});
    Script::clearShown();
    const bool parou = recusado([] { gera(); });
    commit({QStringLiteral("drop trigger T_TESTE_GERACAO")});
    commit({QStringLiteral("drop exception E_TESTE_GERACAO")});
    EXPECT_TRUE(parou);
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown().front().text, QStringLiteral("Ocorreu um erro ao tentar iniciar a geração, tente novamente."));
    EXPECT_EQ(Script::shown().front().icon, platform::ui::Icon::Error);
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_FINANCEIRO where ID_NF_COMERCIO is null")), QStringLiteral("0"));
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_COMISSAO where ID_COMISSAO_GERADA is not null")), QStringLiteral("0"));
    EXPECT_EQ(gera().vendedores.size(), 2u);
}

TEST_F(PagamentoComissao, AsVerificacoesDaTelaNaOrdem)
{
    struct Caso {
        const char* nome;
        std::function<void(finance::ParametrosPagamentoComissao&)> muda;
        const char* mensagem;
    } casos[] = {
        {"sem_inicio", [](auto& p) { p.inicial = QDate(); p.final = QDate(); }, "Informe a Data Inicial."},
        {"sem_fim", [](auto& p) { p.final = QDate(); }, "Informe a Data Final."},
        {"sem_empresa", [](auto& p) { p.idEmpresa = 0; p.idMotivo = 0; }, "Informe a Nossa Zodurad:"},
        {"sem_motivo", [](auto& p) { p.idMotivo = 0; }, "Informe o Motivo do Movimento"},
        {"sem_vencimento", [](auto& p) { p.vencimento = QDate(); }, "Informe a Data do Vencto"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        finance::ParametrosPagamentoComissao p = parametros();
        c.muda(p);
        Script::clearShown();
        EXPECT_TRUE(recusado([&] { finance::VerificaParametrosPagamentoComissao(p, QStringLiteral(" Nossa Zodurad: ")); }));
        ASSERT_EQ(Script::shown().size(), 1u);
        EXPECT_EQ(Script::shown().front().text, QString::fromUtf8(c.mensagem));
    }
    // The preview shows what a run would pay, and writes nothing.
    const auto previa = finance::PreviaContasPagarComissao(shared::mainConnection().IBTransaction, parametros());
    ASSERT_EQ(previa.size(), 2u);
    EXPECT_EQ(previa[0].total, dec("190"));
    EXPECT_EQ(previa[1].total, dec("80"));
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_COMISSAO where ID_COMISSAO_GERADA is not null")), QStringLiteral("0"));
}

}  // namespace pagamento_comissao

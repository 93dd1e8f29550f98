// The daily export read back by the operation, item and financial movement
// imports: the operations, items and movements with their shares a
// fixture's export wrote are imported again (the documents themselves
// deleted first, the registers they name kept, as at the head office) and
// come back the same.

#include "imports/UnImportaItensOperacao.h"
#include "imports/UnImportaMovFinanceiro.h"
#include "imports/UnImportaOperacaoComercial.h"
#include "integrations/UnExportarDados.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QDate kVoltaHoje(2026, 12, 16);

void sqlVolta(const QString& s) { testsupport::execute({s}); }
void commitVolta() { shared::mainConnection().IBDezeridi.defaultTransaction()->commit(); }

class ExportaImportaVolta : public testsupport::InstalledDatabaseSuite {
protected:
    void SetUp() override
    {
        InstalledDatabaseSuite::SetUp();
        platform::ui::Script::install();
        shared::setWorkbookOpener([](const QString&) {});
        ASSERT_TRUE(pasta_.isValid());
        for (const char* t :
             {"delete from mov_financeiro_centro_custo", "delete from mov_financeiro", "delete from mov_nf_comercio_item",
              "delete from mov_nf_comercio", "delete from cad_contato_pessoa", "delete from cad_end_pessoa", "delete from cad_pessoa",
              "delete from cad_produto", "delete from tab_motivo_financ where id_motivo_financ >= 900",
              "delete from tab_nat_operacao where id_nat_operacao >= 900", "delete from tab_centro_custo where id_centro_custo >= 900",
              "delete from tab_grupo_custo where id_grupo_custo >= 900", "delete from tab_grupo_motivo where id_grupo_motivo >= 900",
              "delete from tab_situacao_cobranca where id_situacao_cobranca >= 900"})
            sqlVolta(QString::fromLatin1(t));
        commitVolta();
    }
    void TearDown() override
    {
        shared::setWorkbookOpener({});
        platform::ui::Script::uninstall();
        InstalledDatabaseSuite::TearDown();
    }
    QString arquivo(int passo) const
    {
        return QDir(integrations::PastaTransferenciaDados(pasta_.path())).filePath(integrations::NomePlanilhaDiaria(kVoltaHoje, passo));
    }
    // The documents in a form without keys: each operation by its number,
    // its items, and each movement by its document with its shares.
    static QString retrato()
    {
        return testsupport::readValue(QStringLiteral(
                   "select list(x, ' ; ') from (select nf.nr_nota_fiscal || '|' || nf.ds_serie_nf || '|' || nf.id_empresa || '|' ||"
                   " nf.id_destinatario_remetente || '|' || nf.id_nat_operacao || '|' || nf.id_st_nf || '|' || nf.dt_emissao || '|' ||"
                   " nf.vl_total_nf || '|' || nf.vl_total_peso_brut || '|' || nf.vl_desconto || '|' || nf.id_tp_pagto || '|' ||"
                   " coalesce(nf.tx_obs_nf, '') as x from mov_nf_comercio nf order by nf.nr_nota_fiscal)"))
               + QStringLiteral("\n")
               + testsupport::readValue(QStringLiteral(
                   "select list(x, ' ; ') from (select nf.nr_nota_fiscal || '|' || i.id_produto || '|' || i.nm_produto || '|' ||"
                   " i.qt_produto || '|' || i.vl_unitario || '|' || i.vl_total || '|' || i.po_comissao || '|' ||"
                   " coalesce(i.vl_icms, 0) as x from mov_nf_comercio_item i join mov_nf_comercio nf on nf.id_nf_comercio ="
                   " i.id_nf_comercio order by nf.nr_nota_fiscal, i.id_produto)"))
               + QStringLiteral("\n")
               + testsupport::readValue(QStringLiteral(
                   "select list(x, ' ; ') from (select f.no_documento || '|' || f.id_pessoa || '|' || f.id_empresa || '|' ||"
                   " f.id_motivo_financ || '|' || f.id_tp_mov_financ || '|' || f.dt_emissao || '|' || f.dt_vencto || '|' ||"
                   " f.vl_documento || '|' || coalesce(f.vl_desconto, 0) || '|' || f.vl_baixa || '|' || f.id_situacao_cobranca || '|' ||"
                   " coalesce(nf.nr_nota_fiscal, 0) || '|' || coalesce((select list(c.nm_centro_custo || '=' || r.vl_rateio || '/' ||"
                   " r.po_rateio) from mov_financeiro_centro_custo r join tab_centro_custo c on c.id_centro_custo = r.id_centro_custo"
                   " where r.id_financeiro = f.id_financeiro), '') as x from mov_financeiro f left join mov_nf_comercio nf on"
                   " nf.id_nf_comercio = f.id_nf_comercio order by f.no_documento)"));
    }
    QTemporaryDir pasta_;
};

TEST_F(ExportaImportaVolta, OperacoesItensEMovimentosVoltamIguais)
{
    for (const char* s : {
             "insert into cad_pessoa (id_pessoa, cd_pessoa, nm_pessoa, tp_pessoa, ct_empresa, dh_log_inc) values (900001, '0001',"
             " 'Empresa', 'J', 'S', '2020-01-01 10:00')",
             "insert into cad_pessoa (id_pessoa, cd_pessoa, nm_pessoa, tp_pessoa, ct_cliente, dh_log_inc) values (900002, '0002',"
             " 'Cliente', 'F', 'S', '2020-01-01 10:00')",
             "insert into tab_nat_operacao (id_nat_operacao, cd_interno, nm_natureza_interno, id_modelo_doc_fiscal, id_tp_mov_estoque)"
             " values (900, '007', 'Venda', '55', 2)",
             "insert into cad_produto (id_produto, cd_produto, nm_produto, ds_produto_nf, ds_unidade) values (900, '0042', 'Parafuso',"
             " 'PARAFUSO', 'UN')",
             "insert into cad_produto (id_produto, cd_produto, nm_produto, ds_produto_nf, ds_unidade) values (901, 'AB-7', 'Arruela',"
             " 'ARRUELA', 'UN')",
             "insert into tab_grupo_motivo (id_grupo_motivo, nm_grupo_motivo) values (900, 'Vendas')",
             "insert into tab_motivo_financ (id_motivo_financ, ds_motivo_financ, id_grupo_motivo, id_tp_mov_financ) values (900, 'Venda',"
             " 900, 2)",
             "insert into tab_situacao_cobranca (id_situacao_cobranca, ds_situacao_cobranca) values (900, 'Em carteira')",
             "insert into tab_grupo_custo (id_grupo_custo, nm_grupo_custo) values (900, 'Administração')",
             "insert into tab_centro_custo (id_centro_custo, nm_centro_custo, id_grupo_custo) values (900, 'Loja', 900)",
             "insert into tab_centro_custo (id_centro_custo, nm_centro_custo, id_grupo_custo) values (901, 'Fábrica', 900)",
             "insert into mov_nf_comercio (id_nf_comercio, id_empresa, id_destinatario_remetente, id_nat_operacao, ds_serie_nf,"
             " nr_nota_fiscal, id_st_nf, dt_emissao, dt_saida_entrada, vl_total_nf, vl_total_peso_brut, vl_desconto, id_tp_pagto,"
             " tx_obs_nf) values (1, 900001, 900002, 900, '001', 10, 2, '2026-12-10', '2026-12-10', 1234.56, 12.5, 3.25, -2,"
             " 'Entregar ''cedo''; --')",
             "insert into mov_nf_comercio (id_nf_comercio, id_empresa, id_destinatario_remetente, id_nat_operacao, ds_serie_nf,"
             " nr_nota_fiscal, id_st_nf, dt_emissao, dt_saida_entrada, vl_total_nf, vl_total_peso_brut, vl_desconto, id_tp_pagto)"
             " values (2, 900001, 900002, 900, '001', 11, 2, '2026-12-11', '2026-12-11', 50, 1, 0, -2)",
             "insert into mov_nf_comercio_item (id_nf_comercio_item, id_nf_comercio, id_produto, nm_produto, qt_produto, vl_unitario,"
             " vl_total, po_comissao, vl_icms) values (1, 1, 900, 'Parafuso', 2.5, 4.1234, 10.31, 1.5, 1.8)",
             "insert into mov_nf_comercio_item (id_nf_comercio_item, id_nf_comercio, id_produto, nm_produto, qt_produto, vl_unitario,"
             " vl_total, po_comissao) values (2, 1, 901, 'Arruela', 1000, 0.0125, 12.5, 0)",
             "insert into mov_nf_comercio_item (id_nf_comercio_item, id_nf_comercio, id_produto, nm_produto, qt_produto, vl_unitario,"
             " vl_total, po_comissao) values (3, 2, 900, 'Parafuso', 1, 50, 50, 0)",
             "insert into mov_financeiro (id_financeiro, id_empresa, id_pessoa, id_tp_mov_financ, id_motivo_financ, no_documento,"
             " dt_emissao, dt_vencto, vl_documento, vl_desconto, vl_baixa, dh_log_inc, id_situacao_cobranca, id_nf_comercio)"
             " values (1, 900001, 900002, 2, 900, '10/1', '2026-12-10', '2027-01-10', 1234.56, 10, 1224.56, '2026-12-10 09:00', 900, 1)",
             "insert into mov_financeiro (id_financeiro, id_empresa, id_pessoa, id_tp_mov_financ, id_motivo_financ, no_documento,"
             " dt_emissao, dt_vencto, vl_documento, vl_baixa, dh_log_inc, id_situacao_cobranca) values (2, 900001, 900002, 2, 900,"
             " 'AVULSO', '2026-12-11', '2027-01-11', 80, 80, '2026-12-11 09:00', 900)",
             "insert into mov_financeiro_centro_custo (id_financeiro_centro_custo, id_financeiro, id_centro_custo, vl_rateio, po_rateio)"
             " values (1, 1, 900, 493.82, 40)",
             "insert into mov_financeiro_centro_custo (id_financeiro_centro_custo, id_financeiro, id_centro_custo, vl_rateio, po_rateio)"
             " values (2, 1, 901, 740.74, 60)",
         })
        sqlVolta(QString::fromUtf8(s));
    commitVolta();
    const QString antes = retrato();

    integrations::FiltroExportacao filtro;
    filtro.inicio = QDateTime(QDate(2026, 12, 1), QTime(0, 0));
    filtro.apenasContabil = false;
    const integrations::ResultadoExportacao exportado =
        integrations::ExportaDados(shared::mainConnection().IBDezeridi, filtro, kVoltaHoje, pasta_.path());
    ASSERT_EQ(exportado.linhas[1], 2);
    ASSERT_EQ(exportado.linhas[2], 3);
    ASSERT_EQ(exportado.linhas[3], 2);

    // The head office has the registers, not the documents.
    for (const char* t : {"delete from mov_financeiro_centro_custo", "delete from mov_financeiro", "delete from mov_nf_comercio_item",
                          "delete from mov_nf_comercio"})
        sqlVolta(QString::fromLatin1(t));
    commitVolta();

    auto& banco = shared::mainConnection().IBDezeridi;
    imports::ResultadoQuadro r = imports::ImportaPlanilhaOperacoes(arquivo(1), banco);
    EXPECT_EQ(r.gravados, 2);
    EXPECT_TRUE(r.entradas.empty()) << (r.entradas.empty() ? "" : r.entradas[0].descricao.toStdString());
    r = imports::ImportaPlanilhaItensOperacao(arquivo(2), banco);
    EXPECT_EQ(r.gravados, 3);
    EXPECT_TRUE(r.entradas.empty()) << (r.entradas.empty() ? "" : r.entradas[0].descricao.toStdString());
    r = imports::ImportaPlanilhaMovFinanceiro(arquivo(3), imports::OpcoesImportaMovFinanceiro{}, banco);
    EXPECT_EQ(r.gravados, 2);
    EXPECT_TRUE(r.entradas.empty()) << (r.entradas.empty() ? "" : r.entradas[0].descricao.toStdString());

    EXPECT_EQ(retrato(), antes);
    // The operations keep the sending side's keys as their outside ids.
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select list(id_externo) from (select id_externo from mov_nf_comercio order by 1)")),
              QStringLiteral("1,2"));
    // Read again, every document is already there.
    r = imports::ImportaPlanilhaMovFinanceiro(arquivo(3), imports::OpcoesImportaMovFinanceiro{}, banco);
    EXPECT_EQ(r.gravados, 0);
    EXPECT_EQ(r.entradas.size(), 2u);
}

}  // namespace

#include "platform/db/Migrations.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using platform::db::Database;

// Every row of a statement, one line per row, its columns joined by "|"
// (null as "-"), in the statement's order.
std::string linhas(Database& banco, const QString& sql)
{
    platform::db::Transaction tr(&banco);
    platform::db::Query q(&banco, &tr);
    q.setSql(sql);
    q.open();
    QStringList r;
    for (; !q.eof(); q.next()) {
        QStringList c;
        for (int i = 0; i < q.fieldCount(); ++i)
            c << (q.field(i).isNull() ? QStringLiteral("-") : q.field(i).asString());
        r << c.join(QLatin1Char('|'));
    }
    q.close();
    tr.commit();
    return r.join(QLatin1Char('\n')).toStdString();
}

std::string texto(const QStringList& l) { return l.join(QLatin1Char('\n')).toStdString(); }

const QString kSituacoes = QStringLiteral(
    "select ID_CST_IBS_CBS, CD_CST_IBS_CBS, DS_CST_IBS_CBS, IND_GIBSCBS || IND_GIBSCBSMONO || IND_GRED || IND_GDIF"
    " || IND_GTRANSFCRED || IND_GCREDPRESIBSZFM || IND_GAJUSTECOMPET || IND_REDUTORBC from FIX_CST_IBS_CBS order by 2");
const QString kClassificacoes = QStringLiteral("select * from FIX_CLASS_TRIB_IBS_CBS order by CD_CLASS_TRIB_IBS_CBS");
const QString kTiposAliquota =
    QStringLiteral("select ID_OPCAO_TABELA, DS_OPCAO_TABELA from TAB_OPCAO_TABELA where ID_TABELA = 100 order by 1");

// The published table (the national NF-e portal's, in force on
// 01/01/2027): the eighteen situations with their eight indicators, and a
// classification or more of each kind of situation with its columns.
TEST(TabelasIBSCBS, ANewDatabaseHoldsThePublishedRows)
{
    Database banco;
    banco.setDatabaseName(testsupport::freshDatabase(QStringLiteral("tabelas-ibs-cbs")));
    banco.setOptions({});
    EXPECT_EQ(linhas(banco, kSituacoes),
              texto({
                  "0|000|Tributação integral|10000000",
                  "10|010|Tributação com alíquotas uniformes|10000000",
                  "11|011|Tributação com alíquotas uniformes reduzidas|10100000",
                  "200|200|Alíquota reduzida|10100000",
                  "220|220|Alíquota fixa|10000000",
                  "221|221|Alíquota fixa proporcional|10000000",
                  "222|222|Redução de base de cálculo|10000001",
                  "400|400|Isenção|00000000",
                  "410|410|Imunidade e não incidência|00000000",
                  "510|510|Diferimento|10010000",
                  "515|515|Diferimento com redução de alíquota|10110000",
                  "550|550|Suspensão|10000000",
                  "620|620|Tributação monofásica|01000000",
                  "800|800|Transferência de crédito|00001000",
                  "810|810|Ajuste de IBS na ZFM|00000100",
                  "811|811|Ajustes|00000010",
                  "820|820|Tributação em documento específico|00000000",
                  "830|830|Exclusão de base de cálculo|10000000",
              }));
    EXPECT_EQ(linhas(banco, QStringLiteral("select count(*), count(distinct CD_CLASS_TRIB_IBS_CBS), count(ID_TIPO_ALIQUOTA),"
                                           " count(DT_INI_VIGENCIA), count(DS_LINK), count(IND_GMONODIF)"
                                           " from FIX_CLASS_TRIB_IBS_CBS")),
              "173|173|173|173|173|0");
    // code, CST, name, rate type, reductions, the groups (ind_gTribRegular,
    // ind_gCredPresOper, ind_gMonoPadrao, ind_gMonoReten, ind_gMonoRet,
    // ind_gEstornoCred), the documents (indNFeABI, indNFe, indNFCe, indCTe,
    // indCTeOS, indBPe, indBPeTA, indBPeTM, indNF3e, indNFSe, indNFSe Via,
    // indNFCom, indNFAg, indNFGas, indDERE), validity, update, annex,
    // article and link.
    const QStringList publicadas{
        "000001|000|Situações tributadas integralmente pelo IBS e CBS.|Padrão|0.0000|0.0000|000000|011111101101110|"
        "2026-01-01|-|2026-10-01|-|-|https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art4",
        "010001|010|Operações do FGTS não realizadas pela Caixa Econômica Federal|Uniforme setorial|0.0000|0.0000|000000|"
        "000000000100001|2026-01-01|-|2026-10-01|-|Art. 212|https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art212",
        "011005|011|Planos de assistência à saúde de animais domésticos|Uniforme nacional (referência)|30.0000|30.0000|000000|"
        "000000000000001|2026-01-01|-|2026-10-01|-|Art. 243|https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art243",
        "200003|200|Vendas de produtos destinados à alimentação humana (Anexo I)|Padrão|100.0000|100.0000|000000|"
        "011000000000000|2026-01-01|-|2026-10-01|1|Art. 125|https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art125",
        "200034|200|Fornecimento dos alimentos destinados ao consumo humano (Anexo VII)|Padrão|60.0000|60.0000|000000|"
        "011000000000000|2026-01-01|-|2026-10-01|7|Art. 135|https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art135",
        "200052|200|Prestação de serviços de profissões intelectuais|Padrão|30.0000|30.0000|000000|000000000100000|2026-01-01|-|"
        "2026-10-01|91271|Art. 127, I a XVIII|https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art127",
        "220001|220|Incorporação imobiliária submetida ao regime especial de tributação|Fixa|0.0000|0.0000|000000|"
        "100000000000000|2026-01-01|2026-01-01|2026-10-01|-|Art. 485, I|https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art485",
        "410003|410|Doações e amostras grátis sem contraprestação em benefício do doador|Sem alíquota|0.0000|0.0000|000000|"
        "111111101101111|2026-01-01|-|2026-10-08|-|Art. 6º, VIII|https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art6",
        "515001|515|Operações, sujeitas a diferimento, com insumos agropecuários e aquícolas (Anexo IX)|Padrão|60.0000|60.0000|"
        "000000|010000000100000|2026-01-01|-|2026-10-01|9|Art. 138, § 2º|https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art138",
        "550026|550|Regimes de admissão temporária com suspensão total do pagamento dos tributos (ZFM)|Sem alíquota|0.0000|0.0000|"
        "100000|010000000000000|2026-01-01|-|2026-10-01|-|Art. 89, § 3º, II|https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art89",
        "620002|620|Tributação monofásica com responsabilidade pela retenção sobre combustíveis|Uniforme setorial|0.0000|0.0000|"
        "001100|010000000000000|2026-01-01|-|2026-10-01|91722|Art. 178|https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art178",
        "811001|811|Anulação de Crédito por Saídas Imunes/Isentas|Sem alíquota|0.0000|0.0000|000000|010000000100000|2026-01-01|-|"
        "2026-10-01|-|Art. 51|https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp214.htm#art51",
    };
    EXPECT_EQ(linhas(banco, QStringLiteral(
                                "select f.CD_CLASS_TRIB_IBS_CBS, c.CD_CST_IBS_CBS, f.NM_CLASS_TRIB_IBS_CBS, o.DS_OPCAO_TABELA,"
                                " cast(f.PO_RED_IBS as varchar(12)), cast(f.PO_RED_CBS as varchar(12)), f.IND_GTRIBREGULAR || f.IND_GCREDPRESOPER || f.IND_GMONOPADRAO"
                                " || f.IND_GMONORETEN || f.IND_GMONORET || f.IND_GESTORNOCRED, f.INDNFEABI || f.INDNFE"
                                " || f.INDNFCE || f.INDCTE || f.INDCTEOS || f.INDBPE || f.INDBPETA || f.INDBPETM || f.INDNF3E"
                                " || f.INDNFSE || f.INDNFSEVIA || f.INDNFCOM || f.INDNFAG || f.INDNFGAS || f.INDDERE,"
                                " cast(f.DT_INI_VIGENCIA as varchar(10)), cast(f.DT_FIN_VIGENCIA as varchar(10)),"
                                " cast(f.DT_ATUALIZACAO as varchar(10)), f.NO_ANEXO, f.DS_ARTIGO_LC, f.DS_LINK"
                                " from FIX_CLASS_TRIB_IBS_CBS f join FIX_CST_IBS_CBS c on c.ID_CST_IBS_CBS = f.ID_CST_IBS_CBS"
                                " join TAB_OPCAO_TABELA o on o.ID_OPCAO_TABELA = f.ID_TIPO_ALIQUOTA"
                                " where f.ID_CLASS_TRIB_IBS_CBS in (1, 10001, 11005, 200003, 200034, 200052, 220001, 410003,"
                                " 515001, 550026, 620002, 811001) order by 1")),
              texto(publicadas));
    // The law's wording of a classification, as published.
    EXPECT_EQ(linhas(banco, QStringLiteral("select TX_REDACAO_LC from FIX_CLASS_TRIB_IBS_CBS where ID_CLASS_TRIB_IBS_CBS = 550014")),
              std::string("Art. 99. As importações ou as aquisições no mercado interno de máquinas, de aparelhos, de instrumentos e"
                          " de equipamentos realizadas por empresa autorizada a operar em zonas de processamento de exportação"
                          " serão efetuadas com suspensão do pagamento do IBS e da CBS. Art. 100. As importações ou as aquisições"
                          " no mercado interno de matérias-primas, de produtos intermediários e de materiais de embalagem"
                          " realizadas por empresa autorizada a operar em zonas de processamento de exportação serão efetuadas"
                          " com suspensão do pagamento do IBS e da CBS."));
    EXPECT_EQ(linhas(banco, kTiposAliquota),
              texto({"-100005|Sem alíquota", "-100004|Fixa", "-100003|Uniforme setorial",
                     "-100002|Uniforme nacional (referência)", "-100001|Padrão"}));
    banco.disconnect();
}

// A database that had the earlier short lists, with a firm's rule and
// operation lines on them, gets the same rows as a new one: the rules keep
// their classifications' keys and the lines take the situations under
// their new keys.
TEST(TabelasIBSCBS, AnUpgradedDatabaseHoldsTheSameRowsAndKeepsTheFirmsData)
{
    Database nova;
    nova.setDatabaseName(testsupport::freshDatabase(QStringLiteral("tabelas-ibs-cbs-nova")));
    nova.setOptions({});
    Database antiga;
    antiga.setDatabaseName(testsupport::freshDatabase(QStringLiteral("tabelas-ibs-cbs-antiga")));
    antiga.setOptions({});
    {
        // The lists as the earlier installation left them.
        QFile f(QStringLiteral(":/db/migrations/0371_ibs_cbs_linhas.sql"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList sql{"delete from FIX_CLASS_TRIB_IBS_CBS", "delete from FIX_CST_IBS_CBS",
                        "update TAB_OPCAO_TABELA set DS_OPCAO_TABELA = 'Uniforme Nacional' where ID_OPCAO_TABELA = -100002",
                        "update TAB_OPCAO_TABELA set DS_OPCAO_TABELA = 'Uniforme Setorial' where ID_OPCAO_TABELA = -100003",
                        "update TAB_OPCAO_TABELA set DS_OPCAO_TABELA = 'Sem Alíquota' where ID_OPCAO_TABELA = -100005"};
        sql << platform::db::MigrationRunner::splitStatements(QString::fromUtf8(f.readAll()));
        // The firm's rule on education services, and four lines: one of
        // Calcular under the old key of CST 200, one with only the old key of
        // CST 810, one of the import with the CST's digits, one under CST 210,
        // which the table no longer has.
        sql << QStringList{
            "insert into TAB_REGRA_IBS_CBS (ID_REGRA_IBS_CBS, ID_CLASS_TRIB_IBS_CBS, PO_ALIQUOTA_IBS_UF, PO_ALIQUOTA_IBS_MUN,"
            " PO_ALIQUOTA_CBS, NO_PRIORIDADE, ST_FIXAR_PRIORIDADE) values (900, 200028, 0.05, 0.05, 0.9, 3, 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, ID_REGIME_TRIBUTARIO) values (1, 'EMPRESA', -160)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE)"
            " values (1, '1', 'VENDA', 2)",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (10, 'PARAFUSO', 'UN')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO, ID_ST_NF,"
            " DT_EMISSAO, ID_TP_MOV_ESTOQUE) values (1, 1, 1, 1, 1, '2026-11-10', 2)",
            "execute block as declare j integer = 1; begin while (j <= 4) do begin insert into MOV_NF_COMERCIO_ITEM"
            " (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, NO_ITEM, QT_PRODUTO, VL_UNITARIO, VL_TOTAL,"
            " PO_COMISSAO) values (10 + :j, 1, 10, 'P', :j, 1, 1, 1, 0); j = j + 1; end end",
            "insert into MOV_NF_COMERCIO_IBS_CBS (ID_NF_COMERCIO_ITEM, ID_REGRA_IBS_CBS, ID_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS,"
            " PO_ALIQUOTA_CBS) values (11, 900, 200028, 4, 0.9)",
            "insert into MOV_NF_COMERCIO_IBS_CBS (ID_NF_COMERCIO_ITEM, ID_CST_IBS_CBS) values (12, 16)",
            "insert into MOV_NF_COMERCIO_IBS_CBS (ID_NF_COMERCIO_ITEM, ID_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS)"
            " values (13, 410999, 410)",
            "insert into MOV_NF_COMERCIO_IBS_CBS (ID_NF_COMERCIO_ITEM, ID_CST_IBS_CBS) values (14, 5)",
            "delete from SIS_MIGRACAO where NM_MIGRACAO starting with '1920_'",
        };
        platform::db::Transaction tr(&antiga);
        for (const QString& s : sql)
            platform::db::exec(tr, s);
        tr.commit();
    }
    ASSERT_EQ(linhas(antiga, QStringLiteral("select count(*) from FIX_CST_IBS_CBS")), "18");
    const QString pasta = testsupport::workFolder(QStringLiteral("tabelas-ibs-cbs"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/db/migrations/1920_tabelas_ibs_cbs_publicadas.sql"),
                            pasta + QStringLiteral("/1920_tabelas_ibs_cbs_publicadas.sql")));
    ASSERT_EQ(platform::db::MigrationRunner(pasta).apply(antiga).size(), 1);

    for (const QString& sql : {kSituacoes, kClassificacoes, kTiposAliquota}) {
        SCOPED_TRACE(sql.toStdString());
        const std::string esperadas = linhas(nova, sql);
        EXPECT_FALSE(esperadas.empty());
        EXPECT_EQ(linhas(antiga, sql), esperadas);
    }
    EXPECT_EQ(linhas(antiga, QStringLiteral("select ID_REGRA_IBS_CBS, ID_CLASS_TRIB_IBS_CBS, cast(PO_ALIQUOTA_IBS_UF as"
                                            " varchar(12)), cast(PO_ALIQUOTA_CBS as varchar(12)), NO_PRIORIDADE"
                                            " from TAB_REGRA_IBS_CBS order by 1")),
              texto({"-4|1|0.0500|-|-", "-3|1|0.0500|-|-", "-2|410999|0.0000|0.0000|-", "-1|1|0.1000|0.9000|-",
                     "1|1|0.1000|0.9000|-", "101|410999|0.0000|0.0000|-", "900|200028|0.0500|0.9000|3"}));
    EXPECT_EQ(linhas(antiga, QStringLiteral("select ID_NF_COMERCIO_ITEM, ID_CST_IBS_CBS, ID_CLASS_TRIB_IBS_CBS from"
                                            " MOV_NF_COMERCIO_IBS_CBS order by 1")),
              texto({"11|200|200028", "12|810|-", "13|410|410999", "14|-|-"}));
    antiga.disconnect();
    nova.disconnect();
}

// The fixed rules of a taxed line follow the law's years on a new database
// and on an upgraded one: 2026's rates end on 2026-12-31, and -3 and -4 carry
// 2027's and 2028's IBS with the CBS left for the firm to type. On the
// upgraded one the rules the firm changed or keeps of its own stay as they
// were, a rule of its own under a small positive key too.
TEST(TabelasIBSCBS, TheFixedRulesFollowTheLawsYearsAndTheFirmsRulesStay)
{
    const QString regras = QStringLiteral(
        "select ID_REGRA_IBS_CBS, ID_CLASS_TRIB_IBS_CBS, cast(DT_VALIDADE_INICIAL as varchar(10)),"
        " cast(DT_VALIDADE_FINAL as varchar(10)), cast(PO_ALIQUOTA_IBS_UF as varchar(12)),"
        " cast(PO_ALIQUOTA_IBS_MUN as varchar(12)), cast(PO_ALIQUOTA_CBS as varchar(12)) from TAB_REGRA_IBS_CBS order by 1");
    Database nova;
    nova.setDatabaseName(testsupport::freshDatabase(QStringLiteral("regras-ibs-cbs-nova")));
    nova.setOptions({});
    EXPECT_EQ(linhas(nova, regras),
              texto({"-4|1|2027-01-01|2028-12-31|0.0500|0.0500|-", "-3|1|2027-01-01|2028-12-31|0.0500|0.0500|-",
                     "-2|410999|-|-|0.0000|0.0000|0.0000", "-1|1|-|2026-12-31|0.1000|0.0000|0.9000",
                     "1|1|-|2026-12-31|0.1000|0.0000|0.9000", "101|410999|-|-|0.0000|0.0000|0.0000"}));
    nova.disconnect();

    Database antiga;
    antiga.setDatabaseName(testsupport::freshDatabase(QStringLiteral("regras-ibs-cbs-antiga")));
    antiga.setOptions({});
    {
        // The rules as the earlier installation left them, the firm having
        // typed its own rates into rule 1 and kept rules of its own.
        platform::db::Transaction tr(&antiga);
        for (const char* sql : {
                 "delete from TAB_REGRA_IBS_CBS where ID_REGRA_IBS_CBS in (-3, -4)",
                 "update TAB_REGRA_IBS_CBS set DT_VALIDADE_FINAL = null where ID_REGRA_IBS_CBS in (-1, 1)",
                 "update TAB_REGRA_IBS_CBS set PO_ALIQUOTA_IBS_UF = 0.05, PO_ALIQUOTA_IBS_MUN = 0.05, PO_ALIQUOTA_CBS = 8.8"
                 " where ID_REGRA_IBS_CBS = 1",
                 "insert into TAB_REGRA_IBS_CBS (ID_REGRA_IBS_CBS, ID_CLASS_TRIB_IBS_CBS, PO_ALIQUOTA_IBS_UF, PO_ALIQUOTA_IBS_MUN,"
                 " PO_ALIQUOTA_CBS, NO_PRIORIDADE, ST_FIXAR_PRIORIDADE) values (3, 200028, 0.1, 0, 0.9, 8, 'S')",
                 "insert into TAB_REGRA_IBS_CBS (ID_REGRA_IBS_CBS, ID_CLASS_TRIB_IBS_CBS, DT_VALIDADE_INICIAL, PO_ALIQUOTA_IBS_UF,"
                 " PO_ALIQUOTA_IBS_MUN, PO_ALIQUOTA_CBS, NO_PRIORIDADE, ST_FIXAR_PRIORIDADE) values (900, 1, '2027-01-01',"
                 " 0.05, 0.05, 8.8, 16, 'N')",
                 "delete from SIS_MIGRACAO where NM_MIGRACAO starting with '2150_'",
             })
            platform::db::exec(tr, QString::fromLatin1(sql));
        tr.commit();
    }
    const QString pasta = testsupport::workFolder(QStringLiteral("regras-ibs-cbs"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/db/migrations/2150_ibs_cbs_regras_por_ano.sql"),
                            pasta + QStringLiteral("/2150_ibs_cbs_regras_por_ano.sql")));
    ASSERT_EQ(platform::db::MigrationRunner(pasta).apply(antiga).size(), 1);
    EXPECT_EQ(linhas(antiga, regras),
              texto({"-4|1|2027-01-01|2028-12-31|0.0500|0.0500|-", "-3|1|2027-01-01|2028-12-31|0.0500|0.0500|-",
                     "-2|410999|-|-|0.0000|0.0000|0.0000", "-1|1|-|2026-12-31|0.1000|0.0000|0.9000",
                     "1|1|-|-|0.0500|0.0500|8.8000", "3|200028|-|-|0.1000|0.0000|0.9000",
                     "101|410999|-|-|0.0000|0.0000|0.0000", "900|1|2027-01-01|-|0.0500|0.0500|8.8000"}));
    antiga.disconnect();
}

}  // namespace

// The daily export for the head office on a real database: the run (guard,
// folder, mark, replaced files, a failure midway), and each workbook read
// back cell by cell.

#include "integrations/UnExportarDados.h"
#include "integrations/UnPlanilhaFinanceiroDiaria.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using integrations::FiltroExportacao;
using platform::workbook::CellType;
using platform::workbook::Reader;
using platform::workbook::SheetContents;

const QDate kHojeDiario(2026, 12, 16);

void sqlDiario(const QString& s) { testsupport::execute({s}); }
void commitDiario() { shared::mainConnection().IBDezeridi.defaultTransaction()->commit(); }

class ExportarDadosTest : public testsupport::InstalledDatabaseSuite {
protected:
    void SetUp() override
    {
        InstalledDatabaseSuite::SetUp();
        for (const char* t :
             {"delete from mov_financeiro_centro_custo", "delete from mov_financeiro", "delete from mov_nf_comercio_item",
              "delete from mov_nf_comercio", "delete from cad_contato_pessoa", "delete from cad_end_pessoa",
              "delete from cad_pessoa", "delete from cad_produto", "delete from tab_motivo_financ where id_motivo_financ >= 900",
              "delete from tab_nat_operacao where id_nat_operacao >= 900", "delete from tab_centro_custo where id_centro_custo >= 900",
              "delete from tab_grupo_custo where id_grupo_custo >= 900", "delete from tab_grupo_motivo where id_grupo_motivo >= 900",
              "delete from tab_situacao_cobranca where id_situacao_cobranca >= 900",
              "update tab_parametro set dh_ultima_exportacao = null, st_exportar_diariamente = 'N'"})
            sqlDiario(QString::fromLatin1(t));
        commitDiario();
        ASSERT_TRUE(pasta_.isValid());
    }

    // People 900001 (an own company) and 900002 (a customer), an operation
    // type with and one without fiscal model, a product and a motive.
    void cadastrosBase()
    {
        sqlDiario(QStringLiteral("insert into cad_pessoa (id_pessoa, cd_pessoa, nm_pessoa, nm_pesquisa, tp_pessoa, ct_empresa,"
                                 " dh_log_inc) values (900001, '0001', 'Empresa', 'EMP', 'J', 'S', '2020-01-01 10:00')"));
        sqlDiario(QStringLiteral("insert into cad_pessoa (id_pessoa, cd_pessoa, nm_pessoa, nm_pesquisa, tp_pessoa, ct_cliente,"
                                 " dh_log_inc) values (900002, '0002', 'Cliente', 'CLI', 'F', 'S', '2020-01-01 10:00')"));
        sqlDiario(QStringLiteral("insert into tab_nat_operacao (id_nat_operacao, cd_interno, nm_natureza_interno,"
                                 " id_modelo_doc_fiscal, id_tp_mov_estoque) values (900, '007', 'Venda', '55', 2)"));
        sqlDiario(QStringLiteral("insert into tab_nat_operacao (id_nat_operacao, cd_interno, nm_natureza_interno,"
                                 " id_tp_mov_estoque) values (901, '008', 'Remessa', 2)"));
        sqlDiario(QStringLiteral("insert into cad_produto (id_produto, cd_produto, nm_produto, ds_produto_nf, ds_unidade)"
                                 " values (900, '0042', 'Parafuso', 'PARAFUSO', 'UN')"));
        sqlDiario(QStringLiteral("insert into tab_grupo_motivo (id_grupo_motivo, nm_grupo_motivo) values (900, 'Vendas')"));
        sqlDiario(QStringLiteral("insert into tab_motivo_financ (id_motivo_financ, ds_motivo_financ, id_grupo_motivo,"
                                 " st_exporta_contab) values (900, 'Venda', 900, 'S')"));
        sqlDiario(QStringLiteral("insert into tab_motivo_financ (id_motivo_financ, ds_motivo_financ, id_grupo_motivo,"
                                 " st_exporta_contab) values (901, 'Adiantamento', 899999, 'N')"));
        sqlDiario(QStringLiteral("insert into tab_situacao_cobranca (id_situacao_cobranca, ds_situacao_cobranca)"
                                 " values (900, 'Em carteira')"));
    }

    void operacao(int id, int natureza, const QString& numero, int status, const QDate& data)
    {
        sqlDiario(QStringLiteral("insert into mov_nf_comercio (id_nf_comercio, id_empresa, id_destinatario_remetente,"
                                 " id_nat_operacao, ds_serie_nf, nr_nota_fiscal, id_st_nf, dt_emissao, dt_saida_entrada,"
                                 " vl_total_nf, vl_total_peso_brut, vl_desconto, id_tp_pagto)"
                                 " values (%1, 900001, 900002, %2, '001', %3, %4, '%5', '%5', 1234.56, 12.5, 3.25, 0)")
                      .arg(id)
                      .arg(natureza)
                      .arg(numero)
                      .arg(status)
                      .arg(data.toString(Qt::ISODate)));
        sqlDiario(QStringLiteral("insert into mov_nf_comercio_item (id_nf_comercio_item, id_nf_comercio, id_produto,"
                                 " nm_produto, qt_produto, vl_unitario, po_comissao) values (%1, %1, 900, 'Parafuso', 2.5, 10.1234, 0)")
                      .arg(id));
    }

    void financeiro(int id, int motivo, const QString& criado, int rateios, const QString& operacao = QStringLiteral("null"))
    {
        sqlDiario(QStringLiteral("insert into mov_financeiro (id_financeiro, id_empresa, id_pessoa, id_tp_mov_financ,"
                                 " id_motivo_financ, no_documento, dt_emissao, dt_vencto, vl_documento, dh_log_inc,"
                                 " id_situacao_cobranca, id_nf_comercio, id_edi_instrucoes_cobranca_1)"
                                 " values (%1, 900001, 900002, 1, %2, '000%1', '2026-12-10', '2026-12-20', 100.5, '%3', 900,"
                                 " %4, 7)")
                      .arg(id)
                      .arg(motivo)
                      .arg(criado, operacao));
        for (int k = 1; k <= rateios; ++k) {
            sqlDiario(QStringLiteral("insert into tab_grupo_custo (id_grupo_custo, nm_grupo_custo) select %1, 'Grupo %1'"
                                     " from rdb$database where not exists (select 1 from tab_grupo_custo where id_grupo_custo = %1)")
                          .arg(900 + k));
            sqlDiario(QStringLiteral("insert into tab_centro_custo (id_centro_custo, nm_centro_custo, id_grupo_custo) select %1,"
                                     " 'Centro %1', %1 from rdb$database where not exists (select 1 from tab_centro_custo"
                                     " where id_centro_custo = %1)")
                          .arg(900 + k));
            sqlDiario(QStringLiteral("insert into mov_financeiro_centro_custo (id_financeiro_centro_custo, id_financeiro,"
                                     " id_centro_custo, vl_rateio, po_rateio) values (%1, %2, %3, %3 - 900, 1)")
                          .arg(id * 100 + k)
                          .arg(id)
                          .arg(900 + k));
        }
    }

    integrations::ResultadoExportacao roda(const QDateTime& inicio, bool contabil = false, const QDate& hoje = kHojeDiario)
    {
        commitDiario();
        FiltroExportacao f;
        f.inicio = inicio;
        f.apenasContabil = contabil;
        return integrations::ExportaDados(shared::mainConnection().IBDezeridi, f, hoje, pasta_.path());
    }

    QString caminho(int passo, const QDate& dia = kHojeDiario) const
    {
        return QDir(integrations::PastaTransferenciaDados(pasta_.path())).filePath(integrations::NomePlanilhaDiaria(dia, passo));
    }
    SheetContents le(int passo) const { return Reader(caminho(passo)).sheet(0); }

    QString marca() const { return testsupport::readValue(
            QStringLiteral("select cast(dh_ultima_exportacao as varchar(30)) from tab_parametro where id_parametro = 1")); }

    QTemporaryDir pasta_;
};

// The text of a cell (row and column from 1, as the tables count them).
QString t(const SheetContents& s, int linha, int coluna) { return s.text(linha - 1, coluna - 1); }
const platform::workbook::Cell* c(const SheetContents& s, int linha, int coluna) { return s.cell(linha - 1, coluna - 1); }

TEST_F(ExportarDadosTest, RunCases)
{
    const QDateTime desde(QDate(2026, 12, 1), QTime(0, 0));
    {
        SCOPED_TRACE("nothing changed: no file, the mark moves to midnight of the run day");
        const auto r = roda(desde);
        EXPECT_EQ(r.linhas[0] + r.linhas[1] + r.linhas[2] + r.linhas[3], 0);
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(QFileInfo::exists(caminho(i)));
        EXPECT_TRUE(QFileInfo(integrations::PastaTransferenciaDados(pasta_.path())).isDir()) << "the folder is created";
        EXPECT_TRUE(marca().startsWith(QStringLiteral("2026-12-16 00:00:00"))) << marca().toStdString();
    }
    cadastrosBase();
    operacao(1, 900, QStringLiteral("10"), 2, kHojeDiario);
    {
        SCOPED_TRACE("daily mode with an operation dated today: refused, nothing written");
        sqlDiario(QStringLiteral("update tab_parametro set st_exportar_diariamente = 'S', dh_ultima_exportacao = '2026-12-01'"));
        EXPECT_THROW(roda(desde), integrations::ExportacaoRecusada);
        EXPECT_FALSE(QFileInfo::exists(caminho(1)));
        EXPECT_TRUE(marca().startsWith(QStringLiteral("2026-12-01"))) << marca().toStdString();
        sqlDiario(QStringLiteral("update tab_parametro set st_exportar_diariamente = 'N'"));
        const auto r = roda(desde);
        EXPECT_EQ(r.linhas[1], 1) << "daily mode off: the same run goes through";
        EXPECT_TRUE(marca().startsWith(QStringLiteral("2026-12-16 00:00:00")));
    }
    {
        SCOPED_TRACE("the empty mark exports everything from 01/01/1901");
        EXPECT_EQ(integrations::InicioExportacao(QDateTime()), QDateTime(QDate(1901, 1, 1), QTime(0, 0)));
        operacao(2, 900, QStringLiteral("11"), 2, QDate(1950, 5, 5));
        const auto r = roda(integrations::InicioExportacao(QDateTime()));
        EXPECT_EQ(r.linhas[0], 2);
        EXPECT_EQ(r.linhas[1], 2);
        EXPECT_EQ(le(1).rowCount(), 2) << "the second run the same day replaced the day's file";
    }
    {
        SCOPED_TRACE("a failure at the third workbook: no new file, the mark unmoved");
        const QString dia = QStringLiteral("2026-12-17");
        sqlDiario(QStringLiteral("update tab_parametro set dh_ultima_exportacao = '2026-12-16'"));
        // Something in the way of the third workbook's temporary name.
        const QFileInfo terceiro(caminho(2, QDate(2026, 12, 17)));
        QDir(terceiro.dir()).mkpath(QStringLiteral("~") + terceiro.fileName() + QStringLiteral(".novo/x"));
        EXPECT_THROW(roda(integrations::InicioExportacao(QDateTime()), false, QDate(2026, 12, 17)),
                     integrations::ErroExportacaoDados);
        const QStringList arquivos = terceiro.dir().entryList({dia + QStringLiteral("*")}, QDir::Files);
        EXPECT_TRUE(arquivos.isEmpty()) << arquivos.join(QStringLiteral(", ")).toStdString();
        EXPECT_TRUE(terceiro.dir().entryList({QStringLiteral("~*.novo")}, QDir::Files).isEmpty());
        EXPECT_TRUE(marca().startsWith(QStringLiteral("2026-12-16 00:00:00"))) << marca().toStdString();
    }
}

TEST_F(ExportarDadosTest, PeopleWorkbook)
{
    cadastrosBase();
    sqlDiario(QStringLiteral("insert into tab_pais (id_pais, nm_pais) values (900, 'ARGENTINA')"));
    sqlDiario(QStringLiteral("insert into tab_estado (sg_estado, nm_estado, id_pais, id_st_estado) select 'BX', 'Buenos Aires', 900,"
                             " id_st_estado from tab_estado where sg_estado = 'SP'"));
    sqlDiario(QStringLiteral("insert into tab_cidade (id_cidade, nm_cidade, sg_estado) values (900900, 'LA PLATA', 'BX')"));
    // Created before the start, changed after it; with seven contacts, an
    // address abroad, category "R" and a seller that does not exist.
    sqlDiario(QStringLiteral("insert into cad_pessoa (id_pessoa, cd_pessoa, nm_pessoa, nm_pesquisa, tp_pessoa, no_cnpj_cpf,"
                             " no_ie_rg, cd_contabil, ct_categoria, id_vendedor, id_transportadora, dt_cadastro, dh_log_inc,"
                             " dh_log, vl_limite_credito) values (900010, '00077', 'Alfa', 'ALFA', 'F', '01234567890', '0099',"
                             " '0001', 'R', 123456, 900001, '2020-02-03', '2020-01-01 10:00', '2026-12-10 10:30:01', 1500.25)"));
    for (int k = 1; k <= 7; ++k)
        sqlDiario(QStringLiteral("insert into cad_contato_pessoa (id_contato_pessoa, id_pessoa, nm_contato, no_fone,"
                                 " nm_e_mail, dt_nascimento, st_fone_principal) values (%1, 900010, 'Contato %4', '011%4',"
                                 " 'c%4@x.br', %2, '%3')")
                      .arg(900 + k)
                      .arg(k == 4 ? QStringLiteral("'1980-04-05'") : QStringLiteral("null"))
                      .arg(k == 4 ? QStringLiteral("S") : QStringLiteral("N"))
                      .arg(k));
    sqlDiario(QStringLiteral("insert into cad_end_pessoa (id_end_pessoa, id_pessoa, nm_logradouro, ds_numero, no_cep, id_cidade,"
                             " st_fatura) values (900, 900010, 'Calle 7', '0012', '01900', 900900, 'S')"));
    // Changed exactly at the start (not strictly later) and created after it.
    sqlDiario(QStringLiteral("insert into cad_pessoa (id_pessoa, cd_pessoa, nm_pessoa, nm_pesquisa, tp_pessoa, ct_categoria,"
                             " dh_log_inc, dh_log) values (900011, '0011', 'Beta', 'BETA', 'J', 'I', '2026-12-01 08:00',"
                             " '2026-12-01 08:00')"));
    sqlDiario(QStringLiteral("insert into cad_pessoa (id_pessoa, cd_pessoa, nm_pessoa, nm_pesquisa, tp_pessoa,"
                             " dh_log_inc) values (900012, '0012', 'Gama', 'GAMA', 'J', '2026-12-01 08:00:30')"));

    const auto r = roda(QDateTime(QDate(2026, 12, 1), QTime(8, 0, 59)));
    ASSERT_EQ(r.linhas[0], 2);
    const SheetContents s = le(0);
    EXPECT_EQ(t(s, 1, 2), QStringLiteral("Alfa"));
    EXPECT_EQ(t(s, 2, 2), QStringLiteral("Gama")) << "created 30 seconds after a start of minutes";
    // Leading zeros kept as texts.
    for (auto [coluna, valor] : std::vector<std::pair<int, QString>>{
             {4, "00077"}, {21, "01234567890"}, {22, "0099"}, {26, "0001"}, {88, "0001"}}) {
        ASSERT_NE(c(s, 1, coluna), nullptr) << coluna;
        EXPECT_EQ(c(s, 1, coluna)->type, CellType::Text) << coluna;
        EXPECT_EQ(t(s, 1, coluna), valor) << coluna;
    }
    EXPECT_EQ(t(s, 1, 28), QStringLiteral("03/02/2020"));
    // Five contacts, the main phone first; only its birth date is written.
    EXPECT_EQ(t(s, 1, 30), QStringLiteral("Contato 4"));
    EXPECT_EQ(t(s, 1, 31), QStringLiteral("0114"));
    ASSERT_NE(c(s, 1, 33), nullptr);
    EXPECT_EQ(c(s, 1, 33)->type, CellType::Date);
    EXPECT_EQ(c(s, 1, 33)->dateTime.date(), QDate(1980, 4, 5));
    EXPECT_EQ(t(s, 1, 34), QStringLiteral("Contato 1"));
    EXPECT_EQ(c(s, 1, 37), nullptr) << "a contact without birth date";
    EXPECT_EQ(t(s, 1, 46), QStringLiteral("Contato 5"));
    EXPECT_EQ(t(s, 1, 49), QString());
    // The address from column 50, its state's country.
    EXPECT_EQ(t(s, 1, 50), QStringLiteral("Calle 7"));
    EXPECT_EQ(t(s, 1, 51), QStringLiteral("0012"));
    EXPECT_EQ(t(s, 1, 54), QStringLiteral("01900"));
    EXPECT_EQ(t(s, 1, 55), QStringLiteral("LA PLATA"));
    EXPECT_EQ(t(s, 1, 57), QStringLiteral("ARGENTINA"));
    EXPECT_EQ(c(s, 1, 59), nullptr);
    EXPECT_EQ(t(s, 1, 79), QStringLiteral("S"));
    EXPECT_EQ(t(s, 2, 79), QStringLiteral("N")) << "no category";
    EXPECT_EQ(c(s, 1, 80), nullptr) << "a seller key of nobody";
    EXPECT_EQ(t(s, 1, 85), QStringLiteral("10/12/2026 10:30:01"));
    ASSERT_NE(c(s, 1, 93), nullptr);
    EXPECT_EQ(c(s, 1, 93)->type, CellType::Number);
    EXPECT_DOUBLE_EQ(c(s, 1, 93)->number, 1500.25);
}

TEST_F(ExportarDadosTest, OperationsAndItemsWorkbooks)
{
    cadastrosBase();
    const QDate inicio(2026, 12, 1);
    operacao(1, 900, QStringLiteral("10"), 2, inicio);              // on the window's date
    operacao(2, 900, QStringLiteral("null"), 2, inicio);            // no number
    operacao(3, 900, QStringLiteral("12"), 1, inicio);              // status 1
    operacao(4, 901, QStringLiteral("13"), 2, QDate(2027, 1, 5));  // in the future, no fiscal model
    operacao(5, 900, QStringLiteral("14"), 2, QDate(2026, 11, 30));  // before
    sqlDiario(QStringLiteral("update mov_nf_comercio_item set id_centro_custo = 77 where id_nf_comercio = 4"));
    sqlDiario(QStringLiteral("update mov_nf_comercio set st_estornar_comissao = 'N' where id_nf_comercio = 1"));

    auto r = roda(QDateTime(inicio, QTime(0, 0)));
    ASSERT_EQ(r.linhas[1], 2);
    ASSERT_EQ(r.linhas[2], 2) << "the items of the operations left out are left out";
    SheetContents op = le(1);
    EXPECT_EQ(t(op, 1, 1), QStringLiteral("1"));
    EXPECT_EQ(t(op, 2, 1), QStringLiteral("4"));
    EXPECT_EQ(t(op, 1, 2), QStringLiteral("0001"));
    EXPECT_EQ(t(op, 1, 3), QStringLiteral("007"));
    EXPECT_EQ(t(op, 1, 4), QStringLiteral("001"));
    EXPECT_EQ(c(op, 1, 10)->type, CellType::Date);
    EXPECT_EQ(c(op, 1, 10)->dateTime.date(), inicio);
    EXPECT_EQ(c(op, 1, 37)->type, CellType::Number);
    EXPECT_DOUBLE_EQ(c(op, 1, 37)->number, 1234.56);
    EXPECT_EQ(c(op, 1, 43)->type, CellType::Text) << "weights as texts with comma";
    EXPECT_EQ(t(op, 1, 43), QStringLiteral("12,5"));
    EXPECT_EQ(t(op, 1, 92), QStringLiteral("3,25"));
    EXPECT_EQ(c(op, 1, 84), nullptr) << "no quote situation date";
    EXPECT_EQ(c(op, 1, 38), nullptr) << "no carrier";
    EXPECT_EQ(t(op, 1, 89), testsupport::readValue(QStringLiteral("select ds_tp_pagto from fix_tp_pagto where id_tp_pagto = 0"))
                                .replace(QStringLiteral("null"), QString())
                                .trimmed())
        << "payment type 0 looked up too";

    EXPECT_EQ(t(op, 1, 103), QStringLiteral("N"));

    SheetContents it = le(2);
    EXPECT_EQ(t(it, 1, 1), QStringLiteral("1"));
    EXPECT_EQ(t(it, 1, 2), QStringLiteral("0042"));
    EXPECT_EQ(t(it, 1, 3), QStringLiteral("2,5"));
    EXPECT_DOUBLE_EQ(c(it, 1, 4)->number, 10.1234);
    EXPECT_EQ(c(it, 1, 39)->type, CellType::Number);
    EXPECT_EQ(t(it, 1, 39), QStringLiteral("0")) << "no cost centre";
    EXPECT_EQ(t(it, 2, 39), QStringLiteral("77"));

    r = roda(QDateTime(inicio, QTime(0, 0)), true);
    EXPECT_EQ(r.linhas[1], 1) << "accounting only: the type without fiscal model left out";
    EXPECT_EQ(r.linhas[2], 1);
}

TEST_F(ExportarDadosTest, FinancialMovementsWorkbook)
{
    cadastrosBase();
    operacao(1, 900, QStringLiteral("10"), 2, QDate(2026, 12, 10));
    financeiro(1, 900, QStringLiteral("2026-12-01 00:00"), 0, QStringLiteral("1"));
    financeiro(2, 901, QStringLiteral("2026-12-01 09:00"), 2);
    financeiro(3, 900, QStringLiteral("2026-12-02 09:00"), 8);
    financeiro(4, 900, QStringLiteral("2026-11-30 23:59"), 0);

    auto r = roda(QDateTime(QDate(2026, 12, 1), QTime(8, 0)));
    ASSERT_EQ(r.linhas[3], 3);
    SheetContents s = le(3);
    const QStringList titulos = integrations::TitulosPlanilhaFinanceiro();
    ASSERT_EQ(titulos.size(), 59);
    EXPECT_EQ(t(s, 1, 1), titulos[0]);
    EXPECT_EQ(t(s, 1, 59), titulos[58]);
    // Row 2: created at midnight of the window's day, linked, no shares.
    EXPECT_EQ(t(s, 2, 1), QStringLiteral("0002"));
    EXPECT_EQ(t(s, 2, 3), QStringLiteral("Vendas"));
    EXPECT_EQ(t(s, 2, 4), QStringLiteral("Venda"));
    EXPECT_EQ(t(s, 2, 5), QStringLiteral("0001"));
    EXPECT_EQ(c(s, 2, 6)->type, CellType::Date);
    EXPECT_DOUBLE_EQ(c(s, 2, 10)->number, 100.5);
    EXPECT_EQ(t(s, 2, 13), QStringLiteral("Em carteira"));
    EXPECT_EQ(c(s, 2, 16), nullptr) << "no settlement date";
    EXPECT_EQ(t(s, 2, 31), QStringLiteral("1"));
    EXPECT_EQ(c(s, 2, 32), nullptr);
    EXPECT_EQ(t(s, 2, 50), QStringLiteral("7"));
    // Row 3: unlinked, a motive without group, two shares.
    EXPECT_EQ(c(s, 3, 3), nullptr);
    EXPECT_EQ(t(s, 3, 4), QStringLiteral("Adiantamento"));
    EXPECT_EQ(c(s, 3, 31), nullptr);
    EXPECT_EQ(t(s, 3, 32), QStringLiteral("Grupo 901"));
    EXPECT_EQ(t(s, 3, 36), QStringLiteral("Centro 902"));
    EXPECT_DOUBLE_EQ(c(s, 3, 37)->number, 2);
    EXPECT_EQ(c(s, 3, 38), nullptr);
    // Row 4: eight shares, six written.
    EXPECT_EQ(t(s, 4, 47), QStringLiteral("Grupo 906"));
    EXPECT_DOUBLE_EQ(c(s, 4, 49)->number, 6);
    EXPECT_EQ(t(s, 4, 50), QStringLiteral("7"));

    // LibreOffice opens the file under its ".xls" name and reads the same
    // movements, the heading row first.
    const QString pastaCsv = QFileInfo(caminho(3)).absolutePath() + QStringLiteral("/csv");
    QDir().mkpath(pastaCsv);
    QProcess lo;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), pasta_.path());
    lo.setProcessEnvironment(env);
    lo.start(QStringLiteral("soffice"), {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                         QStringLiteral("-env:UserInstallation=file://") + pasta_.path() + QStringLiteral("/lo"),
                                         QStringLiteral("--convert-to"),
                                         QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76,1,,1046,false,true,true,false,false"),
                                         QStringLiteral("--outdir"), pastaCsv, caminho(3)});
    ASSERT_TRUE(lo.waitForStarted(30000)) << "soffice (libreoffice-calc) is needed";
    ASSERT_TRUE(lo.waitForFinished(180000));
    QFile csv(QDir(pastaCsv).filePath(QFileInfo(caminho(3)).completeBaseName() + QStringLiteral(".csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << QDir(pastaCsv).entryList().join(QLatin1Char(' ')).toStdString();
    const QStringList linhas = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'));
    ASSERT_GE(linhas.size(), 4);
    EXPECT_TRUE(linhas[0].startsWith(titulos[0] + QLatin1Char(';') + titulos[1])) << linhas[0].toStdString();
    EXPECT_TRUE(linhas[1].startsWith(QStringLiteral("0002;1;Vendas;Venda;0001;10/12/2026;;0001;20/12/2026;100.50")))
        << linhas[1].toStdString();

    r = roda(QDateTime(QDate(2026, 12, 1), QTime(8, 0)), true);
    EXPECT_EQ(r.linhas[3], 2) << "accounting only: the motive not marked left out";
}

}  // namespace

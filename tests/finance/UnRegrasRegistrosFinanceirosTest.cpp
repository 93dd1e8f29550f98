#include "data/UnDmDezeridi.h"
#include "shared/UnDatas.h"
#include "finance/UnRegrasRegistrosFinanceiros.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Error.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <memory>

using platform::db::DataSet;
using platform::ui::Script;

namespace {

// Scheduled expenses, identified deposits and the accounting chart on a
// database with one own company and one financial motive; the schedule
// kinds are the installed option rows of list 46 (-46001 once, -46004
// monthly, -46005 yearly).
class RegistrosFinanceiros : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA) values (3, 'Matriz', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA) values (4, 'Cliente', 'N')"),
            QStringLiteral("update TAB_PARAMETRO set ID_EMPRESA = 3 where ID_PARAMETRO = 1"),
            QStringLiteral("insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (1, 'Despesas')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO) values (40, 'Aluguel', 1)"),
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        dm = std::make_unique<TDmDezeridi>();
        finance::InstalaRegrasRegistrosFinanceiros(*dm);
        for (DataSet* ds : {&dm->IBQ_DespesasProgramadas, &dm->IBQ_DepositoIdentificado, &dm->IBQ_TAB_PLANO_CONTA_CONTAB}) {
            ds->open();
            ds->fetchAll();
        }
    }
    void TearDown() override
    {
        dm.reset();
        Script::uninstall();
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    static void poe(DataSet& ds, const char* campo, const QVariant& v) { ds.setFieldValue(QString::fromLatin1(campo), v); }
    static QString campo(const DataSet& ds, const char* nome) { return ds.fieldByName(QString::fromLatin1(nome)).asString(); }

    // Posts and writes the row; the message shown, "" when it was saved.
    static QString grava(DataSet& ds)
    {
        Script::clearShown();
        try {
            ds.post();
            ds.applyUpdates();
        } catch (const platform::SilentAbort&) {
            return Script::shown().empty() ? QStringLiteral("?") : Script::shown().back().text;
        }
        return QString();
    }

    std::unique_ptr<TDmDezeridi> dm;
};

TEST_F(RegistrosFinanceiros, NovaDespesaTomaEmpresaDosParametrosEPadroes)
{
    auto& d = dm->IBQ_DespesasProgramadas;
    d.insert();
    EXPECT_EQ(campo(d, "ID_EMPRESA"), QStringLiteral("3"));
    EXPECT_EQ(campo(d, "ST_SABADO") + campo(d, "ST_DOMINGO") + campo(d, "ST_ATIVO") + campo(d, "CD_METODO_GERACAO"),
              QStringLiteral("NNSV"));
    EXPECT_EQ(campo(d, "NO_DIA_SEMANA") + campo(d, "NO_DIA") + campo(d, "NO_MES"), QStringLiteral("211"));
    EXPECT_EQ(d.fieldByName(QStringLiteral("DT_INICIAL")).asDate(), shared::hoje());
    EXPECT_EQ(d.fieldByName(QStringLiteral("VL_DESPESA")).asDecimal(), platform::Decimal());
    EXPECT_FALSE(d.fieldByName(QStringLiteral("PO_DESPESA")).isNull());
    d.cancel();

    // A parameters row without a company leaves the company to be chosen.
    testsupport::execute({QStringLiteral("update TAB_PARAMETRO set ID_EMPRESA = 0 where ID_PARAMETRO = 1")});
    d.insert();
    EXPECT_TRUE(d.fieldByName(QStringLiteral("ID_EMPRESA")).isNull());
}

TEST_F(RegistrosFinanceiros, ProgramacaoConferidaPeloTipoEmOrdem)
{
    const QDate inicio(2024, 3, 10);
    const QDate antes(2024, 3, 1);
    struct Caso {
        int tipo;
        int dia;
        int mes;
        QDate final;
        const char* mensagem;  // "" when saved
        QDate gravada;         // the final date stored
    } casos[] = {
        {0, 1, 1, {}, "Informe o Tipo de Programação", {}},
        // once: the final date is the start, whatever was typed
        {-46001, 31, 13, antes, "", inicio},
        {-46001, 1, 1, {}, "", inicio},
        {-46004, 30, 13, {}, "", {}},
        {-46004, 31, 1, {}, "Dia do mês inválido.", {}},
        {-46004, 0, 1, {}, "Dia do mês inválido.", {}},
        {-46004, 31, 1, antes, "Data final inválida.", {}},
        {-46005, 30, 12, QDate(2025, 1, 1), "", QDate(2025, 1, 1)},
        {-46005, 30, 13, {}, "Mês do ano inválido.", {}},
        {-46005, 31, 13, {}, "Dia do mês inválido.", {}},
        {-46005, 30, 0, {}, "Mês do ano inválido.", {}},
        // a day its month never has; 29 February stays for the leap years
        {-46005, 30, 2, {}, "Dia do mês inválido.", {}},
        {-46005, 29, 2, {}, "", {}},
    };
    auto& d = dm->IBQ_DespesasProgramadas;
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("tipo %1 dia %2 mes %3").arg(c.tipo).arg(c.dia).arg(c.mes).toStdString());
        d.insert();
        poe(d, "ID_MOTIVO_FINANC", 40);
        poe(d, "VL_DESPESA", 100);
        poe(d, "ID_TP_PROGRAMA", c.tipo);
        poe(d, "NO_DIA", c.dia);
        poe(d, "NO_MES", c.mes);
        poe(d, "DT_INICIAL", inicio);
        poe(d, "DT_FINAL", c.final.isValid() ? QVariant(c.final) : QVariant());
        const QString mensagem = grava(d);
        EXPECT_EQ(mensagem, QString::fromUtf8(c.mensagem));
        if (mensagem.isEmpty()) {
            const QString id = campo(d, "ID_DESPESA_PROG");
            EXPECT_EQ(testsupport::readValue(QStringLiteral("select DT_FINAL from TAB_DESPESA_PROG where ID_DESPESA_PROG = ") + id),
                      c.gravada.isValid() ? c.gravada.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("null"));
        } else {
            // A refused row keeps what was typed, still in insertion.
            EXPECT_EQ(d.state(), platform::db::DataSetState::Insert);
            EXPECT_EQ(campo(d, "NO_DIA"), QString::number(c.dia));
            d.cancel();
        }
    }
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from TAB_DESPESA_PROG")), QStringLiteral("5"));
}

TEST_F(RegistrosFinanceiros, CodigoDoDepositoGuardadoComDezesseteDigitos)
{
    auto& d = dm->IBQ_DepositoIdentificado;
    const struct {
        const char* digitado;
        const char* gravado;
    } casos[] = {
        {"123", "00000000000000123"},
        {" 4567 ", "00000000000004567"},
        {"12345678901234567", "12345678901234567"},
    };
    for (const auto& c : casos) {
        d.insert();
        EXPECT_EQ(campo(d, "ST_VALOR_IGUAL") + campo(d, "ST_DATA_IGUAL") + campo(d, "ST_ACEITA_REUTILIZACAO")
                      + campo(d, "ST_ENVIAR_BANCO"),
                  QStringLiteral("NNNN"));
        poe(d, "ID_PESSOA", 4);
        poe(d, "VL_DEPOSITAR", 50);
        poe(d, "DT_VALIDADE", QDate(2024, 5, 1));
        poe(d, "CD_DEPOSITO_INICIAL", QString::fromLatin1(c.digitado));
        EXPECT_EQ(grava(d), QString());
        EXPECT_EQ(testsupport::readValue(QStringLiteral("select CD_DEPOSITO_INICIAL from MOV_DEPOSITO_IDENTIFICADO "
                                                        "where ID_DEPOSITO_IDENTIFICADO = ")
                                         + campo(d, "ID_DEPOSITO_IDENTIFICADO")),
                  QString::fromLatin1(c.gravado));
    }

    // A code left empty is asked for, never stored as zeros.
    d.insert();
    poe(d, "ID_PESSOA", 4);
    poe(d, "VL_DEPOSITAR", 50);
    poe(d, "DT_VALIDADE", QDate(2024, 5, 1));
    EXPECT_THROW(d.post(), platform::db::DatabaseError);
    EXPECT_EQ(campo(d, "CD_DEPOSITO_INICIAL"), QString());
}

TEST_F(RegistrosFinanceiros, NovaContaContabilAnaliticaDeTodasAsEmpresas)
{
    auto& c = dm->IBQ_TAB_PLANO_CONTA_CONTAB;
    c.insert();
    EXPECT_EQ(campo(c, "CD_IND_CTA") + campo(c, "ST_CTA_EMPRESA"), QStringLiteral("AN"));
    poe(c, "CD_NAT_CC", QStringLiteral("01"));
    poe(c, "NO_NIVEL_CTA", 1);
    poe(c, "CD_CTA", QStringLiteral("1"));
    poe(c, "NM_CTA", QStringLiteral("ATIVO"));
    EXPECT_EQ(grava(c), QString());
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select CD_IND_CTA from TAB_PLANO_CONTA_CONTAB where NM_CTA = 'ATIVO'")),
              QStringLiteral("A"));
}

}  // namespace

#include "finance/UnRegrasRegistrosFinanceiros.h"
#include "shared/UnDatas.h"

#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnCampoFixo.h"

#include <QDate>

using platform::db::DataSet;
using platform::ui::refuse;

namespace finance {

namespace {

// Schedule kinds whose meaning the rules know (the option row's code).
constexpr int kProgramaUnico = 1;
constexpr int kProgramaDiaMes = 4;
constexpr int kProgramaDiaMesAno = 5;

void novaDespesaProgramada(DataSet& ds)
{
    const int empresa = platform::db::scalarOr<int>(shared::mainConnection().IBTransaction,
                                                    QStringLiteral("select ID_EMPRESA from TAB_PARAMETRO where ID_PARAMETRO = 1"),
                                                    {}, 0);
    if (empresa != 0)
        poe(ds, "ID_EMPRESA", empresa);
    poe(ds, "ST_SABADO", QStringLiteral("N"));
    poe(ds, "ST_DOMINGO", QStringLiteral("N"));
    poe(ds, "NO_DIA_SEMANA", 2);
    poe(ds, "NO_DIA", 1);
    poe(ds, "NO_MES", 1);
    poe(ds, "DT_INICIAL", shared::hoje());
    poe(ds, "ST_ATIVO", QStringLiteral("S"));
    poe(ds, "VL_DESPESA", platform::db::dec(platform::Decimal()));
    poe(ds, "PO_DESPESA", platform::db::dec(platform::Decimal()));
    poe(ds, "CD_METODO_GERACAO", QStringLiteral("V"));
}

void gravaDespesaProgramada(DataSet& ds)
{
    const int tipo = inteiro(ds, "ID_TP_PROGRAMA");
    if (tipo == 0)
        refuse(QStringLiteral("Informe o Tipo de Programação"));
    // The kind is the option row's code; a code that is not a number is a
    // kind the rules do not know.
    const QString codigo = platform::db::scalarOr<QString>(
        shared::mainConnection().IBTransaction,
        QStringLiteral("select CD_OPCAO_TABELA from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = :id"), {{"id", tipo}}, QString());
    bool numero = false;
    const int tipoProgramacao = codigo.trimmed().toInt(&numero);
    const int programa = numero ? tipoProgramacao : -1;

    if (programa == kProgramaUnico) {
        poe(ds, "DT_FINAL", ds.fieldByName(QStringLiteral("DT_INICIAL")).value());
    } else if (!nulo(ds, "DT_FINAL")
               && ds.fieldByName(QStringLiteral("DT_FINAL")).asDate() < ds.fieldByName(QStringLiteral("DT_INICIAL")).asDate()) {
        refuse(QStringLiteral("Data final inválida."));
    }
    if (programa == kProgramaDiaMes || programa == kProgramaDiaMesAno) {
        const int dia = inteiro(ds, "NO_DIA");
        if (dia < 1 || dia > 30)
            refuse(QStringLiteral("Dia do mês inválido."));
    }
    if (programa == kProgramaDiaMesAno) {
        const int mes = inteiro(ds, "NO_MES");
        if (mes < 1 || mes > 12)
            refuse(QStringLiteral("Mês do ano inválido."));
        // A day its month never has (30 February) would give no date at
        // all; 29 February is kept for the leap years.
        if (!QDate(2000, mes, inteiro(ds, "NO_DIA")).isValid())
            refuse(QStringLiteral("Dia do mês inválido."));
    }
}

}  // namespace

void InstalaRegrasRegistrosFinanceiros(TDmDezeridi& dm)
{
    dm.IBQ_DespesasProgramadas.AfterInsert = novaDespesaProgramada;
    dm.IBQ_DespesasProgramadas.BeforePost = gravaDespesaProgramada;

    dm.IBQ_DepositoIdentificado.AfterInsert = [](DataSet& ds) {
        for (const char* c : {"ST_VALOR_IGUAL", "ST_DATA_IGUAL", "ST_ACEITA_REUTILIZACAO", "ST_ENVIAR_BANCO"})
            poe(ds, c, QStringLiteral("N"));
    };
    // The code travels to the bank as 17 digits. An empty code stays empty,
    // so the required code is asked for instead of a code of zeros.
    dm.IBQ_DepositoIdentificado.BeforePost = [](DataSet& ds) {
        const QString codigo = txt(ds, "CD_DEPOSITO_INICIAL").trimmed();
        if (!codigo.isEmpty())
            poe(ds, "CD_DEPOSITO_INICIAL", CompletaZerosEsquerda(codigo, 17));
    };

    dm.IBQ_TAB_PLANO_CONTA_CONTAB.AfterInsert = [](DataSet& ds) {
        poe(ds, "CD_IND_CTA", QStringLiteral("A"));
        poe(ds, "ST_CTA_EMPRESA", QStringLiteral("N"));
    };
}

}  // namespace finance

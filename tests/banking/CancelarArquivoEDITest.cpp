#include "banking/UnCancelarArquivoEDI.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

// Cancelling an electronic payment file: payables 1 and 2 went in file 7 of
// 10/03/2025, payable 3 in file 8.
namespace {

using platform::ui::Script;

QString caU(const char* s) { return QString::fromUtf8(s); }
const QDate caGeracao(2025, 3, 10);

class CancelarArquivoEDI : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        testsupport::execute({QStringLiteral("delete from MOV_FINANCEIRO")});
        for (int id : {1, 2, 3})
            testsupport::execute({QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_TP_MOV_FINANC, ID_TP_PAGTO,"
                                                 " ST_EDI_GERAR_ARQUIVO, NO_EDI_ARQUIVO, DT_EDI_REMESSA, DT_EMISSAO, DT_VENCTO,"
                                                 " VL_DOCUMENTO, VL_BAIXA) values (%1, 1, -1, 'N', %2, '2025-03-10',"
                                                 " '2025-03-01', '2025-03-20', 100, 100)")
                                      .arg(id)
                                      .arg(id == 3 ? 8 : 7)});
        shared::mainConnection().IBTransaction.commit();
        Script::clearShown();
    }
    static QString ultima() { return Script::shown().empty() ? QString() : Script::shown().back().text; }
    static std::string marca(int id)
    {
        return testsupport::readFromSecondAttachment(
                   databasePath(), QStringLiteral("select ST_EDI_GERAR_ARQUIVO || '/' || coalesce(NO_EDI_ARQUIVO, 0) || '/' ||"
                                                  " coalesce(DT_EDI_REMESSA, 'nulo') from MOV_FINANCEIRO where ID_FINANCEIRO = %1")
                                      .arg(id))
            .toStdString();
    }
};

TEST_F(CancelarArquivoEDI, RecusasNaoMudamNadaECancelarLiberaSoOArquivo)
{
    struct Caso {
        const char* numero;
        QDate data;
        const char* mensagem;
    } casos[] = {
        {"7", QDate(), "Informe a data da geração do arquivo"},
        {" ", caGeracao, "Informe o nº do arquivo"},
        {"7 or 1=1", caGeracao, "O nº do arquivo deve ser um número inteiro"},
        {"9", caGeracao, "Nº do Arquivo EDI não encontrado"},
        {"7", QDate(2025, 3, 11), "Data da Geração do arquivo incorreto"},
    };
    for (const Caso& c : casos) {
        EXPECT_THROW(banking::cancelaArquivoPagamento(QString::fromLatin1(c.numero), c.data), platform::SilentAbort) << c.numero;
        EXPECT_EQ(ultima(), caU(c.mensagem)) << c.numero;
    }
    EXPECT_EQ(marca(1), "N/7/2025-03-10");

    testsupport::execute({QStringLiteral("update MOV_FINANCEIRO set CD_EDI_RETORNO = 'BD' where ID_FINANCEIRO = 2")});
    shared::mainConnection().IBTransaction.commit();
    EXPECT_THROW(banking::cancelaArquivoPagamento(QStringLiteral("7"), caGeracao), platform::SilentAbort);
    EXPECT_EQ(ultima(), caU("Cancelamento não permitido. Arquivo já processado pelo banco"));
    EXPECT_EQ(marca(1), "N/7/2025-03-10");

    testsupport::execute({QStringLiteral("update MOV_FINANCEIRO set CD_EDI_RETORNO = null where ID_FINANCEIRO = 2")});
    shared::mainConnection().IBTransaction.commit();
    banking::cancelaArquivoPagamento(QStringLiteral(" 7 "), caGeracao);
    EXPECT_EQ(ultima(), QStringLiteral("Arquivo cancelado com sucesso."));
    EXPECT_EQ(marca(1), "S/0/nulo");
    EXPECT_EQ(marca(2), "S/0/nulo");
    EXPECT_EQ(marca(3), "N/8/2025-03-10");

    EXPECT_THROW(banking::cancelaArquivoPagamento(QStringLiteral("7"), caGeracao), platform::SilentAbort);
    EXPECT_EQ(ultima(), caU("Nº do Arquivo EDI não encontrado"));
}

}  // namespace

#include "people/UnEstadosCidades.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using platform::db::Query;

namespace {

TEST(UnEstadosCidadesTabelas, NamesCodesAndFolding)
{
    struct Row {
        const char* sigla;
        QString nome;
        int ibge;
    };
    const Row rows[] = {{"SP", QStringLiteral("São Paulo"), 35},  {"sp", QString(), 0},
                        {"RN", QStringLiteral("Rio Grande do Norte"), 24}, {"DF", QStringLiteral("Distrito Federal"), 53},
                        {"XX", QString(), 0},                       {"", QString(), 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.sigla);
        EXPECT_EQ(NomeEstadoPorSigla(QString::fromLatin1(r.sigla)), r.nome);
        EXPECT_EQ(CodigoIBGEEstado(QString::fromLatin1(r.sigla)), r.ibge);
    }
    EXPECT_EQ(TiraAcentosCidade(QStringLiteral("São José")), QStringLiteral("Sao Jose"));
    EXPECT_EQ(TiraAcentosCidade(QStringLiteral("ÇAÇAPAVA Ü è ñ")), QStringLiteral("CACAPAVA U è ñ"))
        << "capitals stay capitals; letters outside the list stay";
}

class UnEstadosCidades : public testsupport::DatabaseSuite {
protected:
    static QString texto(const QString& sql)
    {
        Query q(&shared::mainConnection().IBDezeridi);
        q.setSql(sql);
        q.open();
        return q.eof() ? QStringLiteral("<none>") : q.field(0).asString();
    }
    static QString committed(const QString& sql) { return testsupport::readFromSecondAttachment(databasePath(), sql); }
};

TEST_F(UnEstadosCidades, MissingStatesAreCreatedOnce)
{
    testsupport::execute({QStringLiteral("insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('mg', 'MINAS', 2)")});
    shared::mainConnection().IBTransaction.commit();

    EXPECT_EQ(GaranteEstadoCadastrado(QStringLiteral("MG")), QStringLiteral("MG"));
    EXPECT_EQ(committed(QStringLiteral("select count(*) from TAB_ESTADO where upper(SG_ESTADO) = 'MG'")), QStringLiteral("1"))
        << "a state stored in lower case is found";

    EXPECT_EQ(GaranteEstadoCadastrado(QStringLiteral("AP")), QStringLiteral("AP"));
    EXPECT_EQ(committed(QStringLiteral("select NM_ESTADO || '/' || ID_PAIS || '/' || ID_ST_ESTADO from TAB_ESTADO"
                                       " where SG_ESTADO = 'AP'")),
              QStringLiteral("AMAPÁ/1/2"));
    EXPECT_EQ(GaranteEstadoCadastrado(QStringLiteral("EX")), QStringLiteral("EX"));
    EXPECT_EQ(committed(QStringLiteral("select '[' || NM_ESTADO || ']' from TAB_ESTADO where SG_ESTADO = 'EX'")),
              QStringLiteral("[]")) << "an unknown abbreviation gets no name";
    GaranteEstadoCadastrado(QStringLiteral("AP"));
    EXPECT_EQ(committed(QStringLiteral("select count(*) from TAB_ESTADO where SG_ESTADO = 'AP'")), QStringLiteral("1"));
}

TEST_F(UnEstadosCidades, CitiesAreFoundByFoldedNameOrCreated)
{
    testsupport::execute({QStringLiteral("delete from TAB_CIDADE"),
                          QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (40, 'Sao Jose', 'SC')"),
                          QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (41, 'Maringá', 'PR')")});
    shared::mainConnection().IBTransaction.commit();

    EXPECT_EQ(GaranteCidadeCadastrada(QStringLiteral("SÃO JOSÉ"), QStringLiteral("sc"), QStringLiteral("4216602")), 40);
    EXPECT_EQ(GaranteCidadeCadastrada(QStringLiteral("São José"), QStringLiteral("SP"), QStringLiteral("3549904")), 42)
        << "same name, other state: a new city with the next key";
    EXPECT_EQ(committed(QStringLiteral("select NM_CIDADE || '/' || SG_ESTADO || '/' || CD_MUNICIPIO from TAB_CIDADE"
                                       " where ID_CIDADE = 42")),
              QStringLiteral("Sao Jose/SP/3549904"));
    EXPECT_EQ(GaranteCidadeCadastrada(QStringLiteral("Maringa"), QStringLiteral("PR"), QString()), 43)
        << "only the argument is folded: an accented stored name is not found unaccented";
    EXPECT_EQ(committed(QStringLiteral("select coalesce(CD_MUNICIPIO, -1) from TAB_CIDADE where ID_CIDADE = 43")),
              QStringLiteral("-1"));
    EXPECT_EQ(GaranteCidadeCadastrada(QStringLiteral("O'Higgins"), QStringLiteral("PR"), QString()), 44);
    EXPECT_EQ(GaranteCidadeCadastrada(QStringLiteral("o'higgins"), QStringLiteral("PR"), QString()), 44);

    // Names beyond the old 30 characters are stored whole; one beyond the
    // column is refused with its message and writes nothing.
    const QString longo = QStringLiteral("Vila Bela da Santissima Trindade do Rio Guapore de Mato Gr");
    ASSERT_EQ(longo.size(), 58);
    EXPECT_EQ(GaranteCidadeCadastrada(longo, QStringLiteral("MT"), QStringLiteral("5105507")), 45);
    EXPECT_EQ(committed(QStringLiteral("select NM_CIDADE from TAB_CIDADE where ID_CIDADE = 45")), longo);
    try {
        GaranteCidadeCadastrada(longo + QStringLiteral("osso"), QStringLiteral("MT"), QString());
        ADD_FAILURE() << "a 62-character name was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("O nome da cidade \"%1osso\" tem mais de 60 caracteres.").arg(longo));
    }
    EXPECT_EQ(committed(QStringLiteral("select count(*) from TAB_CIDADE where ID_CIDADE > 45")), QStringLiteral("0"));
}

}  // namespace

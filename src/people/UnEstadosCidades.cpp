/*
 * Finds states and cities, and registers those that are missing. State names and codes come from a
 * constant table searched by procuraEstado, while cities are matched against tab_cidade.
 * GaranteCidadeCadastrada wraps people::LocalizaOuIncluiCidade, which leaves the commit to its
 * caller.
 */
#include "people/UnEstadosCidades.h"

#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"

#include <array>

namespace {

struct Estado {
    const char* sigla;
    const char* nome;
    int ibge;
};

// The size is fixed at 27: with fewer entries the rest would be zeroed and hold null pointers. The
// names are read as UTF-8, so the source must be saved in that encoding.
const std::array<Estado, 27> kEstados{{
    {"AC", "Acre", 12},
    {"AL", "Alagoas", 27},
    {"AP", "Amapá", 16},
    {"AM", "Amazonas", 13},
    {"BA", "Bahia", 29},
    {"CE", "Ceará", 23},
    {"DF", "Distrito Federal", 53},
    {"ES", "Espírito Santo", 32},
    {"GO", "Goiás", 52},
    {"MA", "Maranhão", 21},
    {"MT", "Mato Grosso", 51},
    {"MS", "Mato Grosso do Sul", 50},
    {"MG", "Minas Gerais", 31},
    {"PR", "Paraná", 41},
    {"PB", "Paraíba", 25},
    {"PA", "Pará", 15},
    {"PE", "Pernambuco", 26},
    {"PI", "Piauí", 22},
    {"RJ", "Rio de Janeiro", 33},
    {"RN", "Rio Grande do Norte", 24},
    {"RS", "Rio Grande do Sul", 43},
    {"RO", "Rondônia", 11},
    {"RR", "Roraima", 14},
    {"SC", "Santa Catarina", 42},
    {"SE", "Sergipe", 28},
    {"SP", "São Paulo", 35},
    {"TO", "Tocantins", 17},
}};

// The pointer leads into the constant table, so it stays valid and nobody frees it; null means no
// such state.
const Estado* procuraEstado(const QString& sigla)
{
    for (const Estado& e : kEstados)
        if (sigla == QLatin1String(e.sigla))
            return &e;
    return nullptr;
}

}  // namespace

QString NomeEstadoPorSigla(const QString& sigla)
{
    const Estado* e = procuraEstado(sigla);
    return e ? QString::fromUtf8(e->nome) : QString();
}

int CodigoIBGEEstado(const QString& sigla)
{
    const Estado* e = procuraEstado(sigla);
    return e ? e->ibge : 0;
}

QString GaranteEstadoCadastrado(const QString& sigla)
{
    auto& conexao = shared::mainConnection();
    const bool existe = platform::db::exists(conexao.IBT_Gen,
                                             QStringLiteral("select 1 from tab_estado where upper(sg_estado) = :SG_ESTADO"),
                                             {{QStringLiteral("SG_ESTADO"), sigla.toUpper()}});
    if (!existe)
        IncluiEstado(sigla, NomeEstadoPorSigla(sigla).toUpper(), 1, 2);
    return sigla;
}

int GaranteCidadeCadastrada(const QString& nomeCidade, const QString& sigla, const QString& codigoMunicipio)
{
    auto& conexao = shared::mainConnection();
    bool incluida = false;
    const int id =
        people::LocalizaOuIncluiCidade(conexao.IBT_Gen, TiraAcentosCidade(nomeCidade), sigla, codigoMunicipio, &incluida);
    // Commits only after an insert. The commit takes with it whatever else is pending on IBT_Gen.
    if (incluida)
        conexao.IBT_Gen.commitWork();
    return id;
}

namespace people {

QString ChaveNomeCidade(const QString& nome)
{
    QString chave;
    // Form D splits an accented letter into the base letter and a combining mark, and the marks
    // are then dropped: " São Paulo " gives SAO PAULO. Blanks inside the name count in the
    // comparison.
    for (const QChar c : nome.trimmed().normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            chave += c;
    return chave.toUpper();
}

int LocalizaOuIncluiCidade(platform::db::Transaction& tr, const QString& nomeCidade, const QString& uf,
                           const QString& codigoMunicipio, bool* incluida)
{
    // Cleared first so that every early return below reports that nothing was inserted.
    if (incluida)
        *incluida = false;
    VerificaTamanhoNomeCidade(nomeCidade);
    bool temCodigo = false;
    // An empty or non-numeric code leaves temCodigo false; the search then goes by name alone and
    // an insert stores null.
    const int codigo = codigoMunicipio.trimmed().toInt(&temCodigo);
    const QString chave = ChaveNomeCidade(nomeCidade);
    int porNome = 0;
    for (platform::db::Rows r = platform::db::open(
             tr,
             QStringLiteral("select id_cidade, nm_cidade, cd_municipio from tab_cidade where upper(sg_estado) = :SG_ESTADO"
                            " order by id_cidade"),
             {{QStringLiteral("SG_ESTADO"), uf.trimmed().toUpper()}});
         !r.eof(); r.next()) {
        const int id = r["id_cidade"].asInteger();
        // The code wins over the name, so it ends the search at once. The null test keeps a city
        // without code from matching.
        if (temCodigo && !r["cd_municipio"].isNull() && r["cd_municipio"].asInteger() == codigo)
            return id;
        // A name match is only remembered, since a later row may hold the code. If city 5 matches
        // by name and city 9 by code, 9 is returned; without 9 it is 5. Zero stands for no match
        // yet.
        if (porNome == 0 && ChaveNomeCidade(r["nm_cidade"].asString()) == chave)
            porNome = id;
    }
    if (porNome != 0)
        return porNome;

    const int id = int(platform::db::nextKey(tr, QStringLiteral("GEN_TAB_CIDADE_ID")));
    platform::db::exec(tr,
                       QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO)"
                                      " values (:ID_CIDADE, :NM_CIDADE, :SG_ESTADO, :CD_MUNICIPIO)"),
                       {{QStringLiteral("ID_CIDADE"), id},
                        {QStringLiteral("NM_CIDADE"), nomeCidade},
                        {QStringLiteral("SG_ESTADO"), uf},
                        {QStringLiteral("CD_MUNICIPIO"), temCodigo ? QVariant(codigo) : QVariant()}});
    if (incluida)
        *incluida = true;
    return id;
}

}  // namespace people

#include "people/UnEstadosCidades.h"

#include "platform/db/Keys.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"

#include <array>

using platform::db::Query;

namespace {

struct Estado {
    const char* sigla;
    const char* nome;
    int ibge;
};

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
    Query q(&conexao.IBDezeridi, &conexao.IBT_Gen);
    q.setSql(QStringLiteral("select count(*) as qtde from tab_estado where upper(sg_estado) = :SG_ESTADO"));
    q.setParam(QStringLiteral("SG_ESTADO"), sigla.toUpper());
    q.open();
    const int qtde = q.fieldByName(QStringLiteral("qtde")).asInteger();
    q.close();
    if (qtde == 0)
        IncluiEstado(sigla, NomeEstadoPorSigla(sigla).toUpper(), 1, 2);
    return sigla;
}

int GaranteCidadeCadastrada(const QString& nomeCidade, const QString& sigla, const QString& codigoMunicipio)
{
    auto& conexao = shared::mainConnection();
    const QString nome = TiraAcentosCidade(nomeCidade);
    VerificaTamanhoNomeCidade(nome);
    Query q(&conexao.IBDezeridi, &conexao.IBT_Gen);
    q.setSql(QStringLiteral(" select * from tab_cidade   where upper(nm_cidade) = :NM_CIDADE"
                            " and upper(sg_estado) = :SG_ESTADO"));
    q.setParam(QStringLiteral("NM_CIDADE"), nome.toUpper());
    q.setParam(QStringLiteral("SG_ESTADO"), sigla.toUpper());
    q.open();
    if (!q.eof()) {
        const int id = q.fieldByName(QStringLiteral("id_cidade")).asInteger();
        q.close();
        return id;
    }
    q.close();

    const int id = int(platform::db::nextKey(conexao.IBT_Gen, QStringLiteral("GEN_TAB_CIDADE_ID")));
    bool numero = false;
    const int codigo = codigoMunicipio.trimmed().toInt(&numero);
    IncluiCidade(id, nome, sigla, numero ? QString::number(codigo) : QString());
    return id;
}

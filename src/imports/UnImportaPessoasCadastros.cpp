// The registers a people-sheet row names: activity, sales regions, company
// group and price table by their exact names; seller and carrier by
// CNPJ/CPF among the people. Missing ones are created on the row's unit of
// work.

#include "imports/UnImportaPessoas.h"
#include "shared/UnDatas.h"

#include "platform/db/Error.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/UnCampoFixo.h"

namespace imports {

using platform::db::Transaction;

namespace {

struct pcaRegistro {
    const char* tabela;
    const char* chave;
    const char* nome;
    const char* gerador;
};

const pcaRegistro& pcaDe(ImportaPessoas::Cadastro c)
{
    static const pcaRegistro registros[] = {
        {"TAB_ATIVIDADE", "ID_ATIVIDADE", "NM_ATIVIDADE", "GEN_TAB_ATIVIDADE_ID"},
        {"TAB_REGIAO_VENDA", "ID_REGIAO_VENDA", "NM_REGIAO_VENDA", "GEN_TAB_REGIAO_VENDA_ID"},
        {"TAB_GRUPO_EMPRESA", "ID_GRUPO_EMPRESA", "NM_GRUPO_EMPRESA", "GEN_TAB_GRUPO_EMPRESA_ID"},
        {"TAB_TABELA_PRECO", "ID_TABELA_PRECO", "DS_TABELA_PRECO", "GEN_TAB_TABELA_PRECO_ID"},
    };
    return registros[int(c)];
}

}  // namespace

int ImportaPessoas::LocalizaCadastro(Transaction& tr, Cadastro cadastro, const QString& nome)
{
    if (nome.isEmpty())
        return 0;
    const QString chaveCache = QString::number(int(cadastro)) + QLatin1Char('|') + nome;
    if (const auto i = cadastros_.constFind(chaveCache); i != cadastros_.constEnd())
        return *i;
    const pcaRegistro& r = pcaDe(cadastro);
    const QString tabela = QString::fromLatin1(r.tabela), chave = QString::fromLatin1(r.chave), campo = QString::fromLatin1(r.nome);
    // The exact name, capitals and inner blanks included. A name the
    // register cannot hold (too long) finds nothing and cannot be written:
    // the link stays empty and the row goes on.
    int id = 0;
    try {
        id = platform::db::scalarOr<int>(tr,
                                         QStringLiteral("select first 1 ") + chave + QStringLiteral(" from ") + tabela
                                             + QStringLiteral(" where ") + campo + QStringLiteral(" = :n order by ") + chave,
                                         {{"n", nome}}, 0);
        if (id == 0) {
            const int novo = int(platform::db::nextKey(tr, QString::fromLatin1(r.gerador)));
            platform::db::exec(tr,
                               QStringLiteral("insert into ") + tabela + QStringLiteral(" (") + chave + QLatin1Char(',') + campo
                                   + QStringLiteral(") values (:id, :n)"),
                               {{"id", novo}, {"n", nome}});
            id = novo;
        }
    } catch (const std::exception&) {
        return 0;
    }
    cadastros_.insert(chaveCache, id);
    return id;
}

int ImportaPessoas::LocalizaVendedorTransportadora(Transaction& tr, const QString& texto, int tipo)
{
    const QString numero = SomenteLetrasNumeros(texto.trimmed());
    // A text without digits or capitals names nobody (an empty number would
    // match every person without one).
    if (numero.isEmpty())
        return 0;
    const QString categoria = tipo == 1 ? QStringLiteral("ct_represent") : QStringLiteral("ct_transport");
    int id = platform::db::scalarOr<int>(tr,
                                         QStringLiteral("select first 1 pe.id_pessoa from cad_pessoa pe where pe.no_cnpj_cpf = :n and pe.")
                                             + categoria + QStringLiteral(" = 'S' order by pe.no_cnpj_cpf, pe.id_pessoa"),
                                         {{"n", numero}}, 0);
    if (id != 0)
        return id;
    id = platform::db::scalarOr<int>(
        tr, QStringLiteral("select first 1 pe.id_pessoa from cad_pessoa pe where pe.no_cnpj_cpf = :n order by pe.no_cnpj_cpf, pe.id_pessoa"),
        {{"n", numero}}, 0);
    if (id != 0) {
        platform::db::exec(tr, QStringLiteral("update cad_pessoa pe set pe.") + categoria + QStringLiteral(" = 'S' where pe.id_pessoa = :id"),
                           {{"id", id}});
        return id;
    }
    // A person of its own: "Vendedor <number>" or "Transportadora <number>".
    id = int(platform::db::nextKey(tr, QStringLiteral("GEN_CAD_PESSOA_ID_PESSOA")));
    const QString nome = (tipo == 1 ? QStringLiteral("Vendedor ") : QStringLiteral("Transportadora ")) + numero;
    const QString sim = QStringLiteral("S"), nao = QStringLiteral("N");
    platform::db::Params p{{QStringLiteral("ID_PESSOA"), id},
                           {QStringLiteral("NM_PESSOA"), nome},
                           {QStringLiteral("NM_PESQUISA"), nome.left(40)},
                           {QStringLiteral("CD_PESSOA"), ProximoCodigoPessoaImportacao(tr)},
                           {QStringLiteral("NO_CNPJ_CPF"), numero},
                           {QStringLiteral("TP_PESSOA"), numero.size() == 14 ? QStringLiteral("J") : QStringLiteral("F")},
                           {QStringLiteral("CT_TRANSPORT"), tipo == 2 ? sim : nao},
                           {QStringLiteral("CT_REPRESENT"), tipo == 1 ? sim : nao},
                           {QStringLiteral("ST_ATIVO_INATIVO"), sim}};
    for (const char* c : {"CT_CLIENTE", "CT_FORNECEDOR", "CT_FABRICA", "CT_EMPRESA", "CT_FUNCIONARIO", "CT_OUTROS", "CT_OUTROS_2",
                          "CT_OUTROS_3", "CT_OUTROS_4", "CT_OUTROS_5", "CT_OUTROS_6", "CT_OUTROS_7", "CT_OUTROS_8", "CT_OUTROS_9",
                          "ST_SELECIONADO", "ST_TRIB_PIS", "ST_TRIB_COFINS", "ST_TRIB_CSLL", "ST_TRIB_IRPJ", "ST_ATUALIZAR_POTENCIAL",
                          "ST_CONTRATO", "CT_MENSALISTA", "ST_RENOVACAO_AUTOMATICA", "ST_CREDITO_FAT", "ST_CREDITO_FAT2",
                          "ST_CREDITO_FAT3", "ST_CREDITO_FAT4", "ST_CREDITO_FAT5", "ST_COMIISAO_AD2", "ST_COMIISAO_AD3",
                          "ST_COMIISAO_AD4", "ST_COMIISAO_AD5", "ST_VENDEDOR_TRALVENA", "ST_GENERICO_CAPTURA_XML",
                          "CT_AVALIACAO_META_VENDA", "ST_TRIB_ISS"})
        p.emplace_back(QString::fromLatin1(c), nao);
    QStringList colunas, marcas;
    for (const auto& [c, v] : p) {
        colunas << c;
        marcas << QLatin1Char(':') + c;
    }
    platform::db::exec(tr,
                       QStringLiteral("insert into cad_pessoa (") + colunas.join(QLatin1Char(','))
                           + QStringLiteral(", DT_CADASTRO) values (") + marcas.join(QLatin1Char(','))
                           + QStringLiteral(", ") + shared::hojeSql() + QStringLiteral(")"),
                       p);
    provisorias_.insert(id);
    return id;
}

}  // namespace imports

#include "people/UnPesquisaAvancadaPessoas.h"

#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnValoresPessoa.h"
#include "shell/UnRestricoesUsuario.h"

namespace people {

namespace {

struct CategoriaPesq {
    const char *coluna, *chave;
};
const CategoriaPesq kCategoriasPesquisa[PesqNumCategorias] = {
    {"CT_CLIENTE", "Cliente"},          {"CT_FORNECEDOR", "Fornecedor"},  {"CT_TRANSPORT", "Transportadora"},
    {"CT_OUTROS", "Outros"},            {"CT_EMPRESA", "Nossa Zodurad"},  {"CT_REPRESENT", "Vendedor"},
    {"CT_FABRICA", "Fabricante"},       {"CT_FUNCIONARIO", "Funcionario"}, {"CT_OUTROS_2", "Outros 2"},
    {"CT_OUTROS_3", "Outros 3"},        {"CT_OUTROS_4", "Outros 4"},      {"CT_OUTROS_5", "Outros 5"},
    {"CT_OUTROS_6", "Outros 6"},        {"CT_OUTROS_7", "Outros 7"},      {"CT_OUTROS_8", "Outros 8"},
    {"CT_OUTROS_9", "Outros 9"},
};

// The conditions both lists share: seller, financial group, city, state,
// phone, e-mail, categories and the user's restriction.
void pesqComuns(shell::PesquisaSql& s, const CriteriosPesquisaPessoa& c, const QString& restricao)
{
    if (c.representante > 0)
        s.text += QStringLiteral(" AND cad_pessoa.ID_VENDEDOR = ") + s.bind(c.representante);
    if (c.grupoFinanceiro > 0)
        s.text += QStringLiteral(" AND cad_pessoa.ID_GRUPO_EMPRESA = ") + s.bind(c.grupoFinanceiro);
    if (c.cidade > 0)
        s.text += QStringLiteral(" AND CIDADE.ID_CIDADE = ") + s.bind(c.cidade);
    if (!c.estado.trimmed().isEmpty())
        s.text += QStringLiteral(" AND ESTADO.SG_ESTADO = ") + s.bind(c.estado.trimmed());
    if (!c.fone.trimmed().isEmpty())
        s.text += QStringLiteral(" AND CONTATO.NO_FONE") + s.likeContem(c.fone.trimmed());
    if (!c.email.trimmed().isEmpty())
        s.text += QStringLiteral(" AND CONTATO.NM_E_MAIL") + s.likeContem(c.email.trimmed());
    if (c.apenasCategorias)
        for (int i = 0; i < PesqNumCategorias; ++i)
            if (c.categorias[i])
                s.text += QStringLiteral(" And (cad_pessoa.%1 = 'S')").arg(QLatin1String(kCategoriasPesquisa[i].coluna));
    if (!restricao.trimmed().isEmpty())
        s.text += QStringLiteral(" and ") + restricao;
}

QString pesqContato(const CriteriosPesquisaPessoa& c)
{
    return c.fone.trimmed().isEmpty() && c.email.trimmed().isEmpty()
               ? QString()
               : QStringLiteral(" INNER JOIN cad_contato_pessoa CONTATO ON (CONTATO.id_pessoa = cad_pessoa.id_pessoa)");
}

}  // namespace

QString ColunaCategoriaPesquisa(int categoria)
{
    return categoria >= 0 && categoria < PesqNumCategorias ? QLatin1String(kCategoriasPesquisa[categoria].coluna) : QString();
}

QString ChaveNomeCategoriaPesquisa(int categoria)
{
    return categoria >= 0 && categoria < PesqNumCategorias ? QLatin1String(kCategoriasPesquisa[categoria].chave) : QString();
}

PesquisaPessoas MontaPesquisaAvancadaPessoas(const CriteriosPesquisaPessoa& c, const QString& restricao)
{
    PesquisaPessoas p;
    p.endereco = c.mostrarEnderecos || !c.endereco.trimmed().isEmpty() || !c.cep.trimmed().isEmpty()
                 || !c.numero.trimmed().isEmpty() || !c.bairro.trimmed().isEmpty();
    shell::PesquisaSql& s = p.sql;
    const QString nome = c.nome.trimmed();
    if (!p.endereco) {
        s.text = QStringLiteral(" SELECT distinct cad_pessoa.id_pessoa, cad_pessoa.nm_pesquisa, cad_pessoa.no_cnpj_cpf,"
                                " cad_pessoa.ct_funcionario, cd_pessoa, nm_pessoa, id_st_credito FROM cad_pessoa"
                                " LEFT JOIN cad_end_pessoa CEP ON (CEP.id_pessoa = cad_pessoa.id_pessoa)"
                                " LEFT JOIN tab_cidade CIDADE ON (CIDADE.id_cidade = CEP.id_cidade AND CEP.st_fatura = 'S')")
                 + pesqContato(c)
                 + QStringLiteral(" LEFT JOIN tab_estado ESTADO ON ESTADO.sg_estado = CIDADE.sg_estado WHERE 1=1 ");
        // Every blank-separated word somewhere in the name.
        for (const QString& palavra : nome.toUpper().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            s.text += QStringLiteral(" AND Upper(cad_pessoa.nm_pessoa)") + s.likeContem(palavra);
        pesqComuns(s, c, restricao);
        s.text += QStringLiteral(" ORDER BY cad_pessoa.nm_pesquisa");
        return p;
    }
    s.text = QStringLiteral("SELECT cad_pessoa.id_pessoa, CEP.nm_logradouro, cep.ds_numero, cep.ds_complemento, cidade.nm_cidade,"
                            " cad_pessoa.nm_pessoa, cad_pessoa.no_cnpj_cpf, cad_pessoa.ct_funcionario, cep.nm_bairro,"
                            " id_st_credito FROM cad_pessoa"
                            " LEFT JOIN cad_end_pessoa CEP ON CEP.id_pessoa = cad_pessoa.id_pessoa"
                            " LEFT JOIN tab_cidade CIDADE ON CIDADE.id_cidade = CEP.id_cidade AND CEP.st_fatura = 'S'")
             + pesqContato(c)
             + QStringLiteral(" LEFT JOIN tab_estado ESTADO ON ESTADO.sg_estado = CIDADE.sg_estado WHERE 1=1 ");
    if (!c.endereco.trimmed().isEmpty())
        s.text += QStringLiteral(" AND UPPER(CEP.nm_logradouro)") + s.likeContem(c.endereco.trimmed().toUpper());
    if (!c.numero.trimmed().isEmpty())
        s.text += QStringLiteral(" AND Upper(CEP.ds_numero) = ") + s.bind(c.numero.trimmed().toUpper());
    if (!c.cep.trimmed().isEmpty())
        s.text += QStringLiteral(" AND Upper(CEP.no_cep)") + s.likeContem(c.cep.trimmed());
    if (!c.bairro.trimmed().isEmpty())
        s.text += QStringLiteral(" AND Upper(cep.nm_bairro)") + s.likeContem(c.bairro.trimmed().toUpper());
    // The whole name as one pattern, in the name or as typed in the search name.
    if (!nome.isEmpty()) {
        s.text += QStringLiteral(" AND (Upper(cad_pessoa.nm_pessoa)") + s.likeContem(nome.toUpper());
        s.text += QStringLiteral(" or cad_pessoa.nm_pesquisa") + s.likeContem(nome) + QLatin1Char(')');
    }
    pesqComuns(s, c, restricao);
    s.text += QStringLiteral(" ORDER BY CEP.nm_logradouro");
    return p;
}

std::vector<OpcaoPesquisaPessoa> OpcoesPesquisaPessoa(ListaPesquisaPessoa lista)
{
    QString sql;
    switch (lista) {
    case ListaPesquisaPessoa::Cidades:
        sql = QStringLiteral("select id_cidade, nm_cidade || ' - ' || coalesce(sg_estado, '') from tab_cidade order by nm_cidade");
        break;
    case ListaPesquisaPessoa::Estados: sql = QStringLiteral("select sg_estado, sg_estado from tab_estado order by 1"); break;
    case ListaPesquisaPessoa::Representantes:
        sql = QStringLiteral("select id_pessoa, nm_pessoa from cad_pessoa where ct_represent = 'S' order by nm_pessoa");
        break;
    case ListaPesquisaPessoa::GruposFinanceiros:
        sql = QStringLiteral("select id_grupo_empresa, nm_grupo_empresa from tab_grupo_empresa order by nm_grupo_empresa");
        break;
    }
    std::vector<OpcaoPesquisaPessoa> opcoes;
    for (platform::db::Rows r = platform::db::open(shared::mainConnection().IBTransaction, sql); !r.eof(); r.next())
        opcoes.push_back({r[0].asString().trimmed(), r[1].asString().trimmed()});
    return opcoes;
}

PesquisaPessoas MontaPesquisaAvancadaPessoasUsuario(const CriteriosPesquisaPessoa& c, int idUsuario)
{
    const QString restricao = RetornaRestricaoClienteUsuario(idUsuario) == QLatin1String("S")
                                  ? MontaRestricaoCadPessoa(idUsuario, shared::mainConnection().IBDezeridi)
                                  : QString();
    return MontaPesquisaAvancadaPessoas(c, restricao);
}

}  // namespace people

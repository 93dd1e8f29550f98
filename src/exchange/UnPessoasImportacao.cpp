#include "exchange/UnPessoasImportacao.h"
#include "shared/UnDatas.h"

#include "people/UnEstadosCidades.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnComandos.h"
#include "shared/UnFuncoes.h"

#include <QDate>

using platform::db::Params;
using platform::db::Transaction;

namespace exchange {

namespace {

PessoaEncontrada primeira(Transaction& tr, const QString& coluna, const QString& valor, const QString& aviso,
                          QStringList* avisos)
{
    PessoaEncontrada p;
    int linhas = 0;
    for (platform::db::Rows r = platform::db::open(tr,
                                                   QStringLiteral("select id_pessoa, ct_empresa, ct_transport from cad_pessoa"
                                                                  " where ")
                                                       + coluna + QStringLiteral(" = :valor order by id_pessoa"),
                                                   {{QStringLiteral("valor"), valor}});
         !r.eof(); r.next()) {
        if (linhas++ == 0) {
            p.id = r["id_pessoa"].asInteger();
            p.ctEmpresa = r["ct_empresa"].asString();
            p.ctTransport = r["ct_transport"].asString();
        }
    }
    if (linhas > 1 && avisos)
        *avisos << aviso + valor;
    return p;
}

QString corta(const QString& texto, int tamanho) { return texto.left(tamanho).trimmed(); }

// The state of the abbreviation, registered on the document's unit when
// missing (its name from the fixed list, the abbreviation when unknown).
void garanteEstado(Transaction& tr, const QString& sigla)
{
    if (sigla.trimmed().isEmpty())
        return;
    if (platform::db::exists(tr, QStringLiteral("select 1 from tab_estado where upper(sg_estado) = :sg"),
                             {{QStringLiteral("sg"), sigla.toUpper()}}))
        return;
    QString nome = NomeEstadoPorSigla(sigla).toUpper();
    if (nome.isEmpty())
        nome = sigla;
    platform::db::exec(tr,
                       QStringLiteral("insert into tab_estado (sg_estado, nm_estado, id_pais, id_st_estado)"
                                      " values (:sg, :nm, 1, 2)"),
                       {{QStringLiteral("sg"), sigla}, {QStringLiteral("nm"), nome.left(20)}});
}

}  // namespace

PessoaEncontrada TrazIDPessoa(Transaction& tr, const QString& documento, QStringList* avisos)
{
    return primeira(tr, QStringLiteral("no_cnpj_cpf"), documento,
                    QStringLiteral("Existem diversas pessoas cadastradas com o CNPJ/CPF: "), avisos);
}

PessoaEncontrada TrazIDPessoaPorNome(Transaction& tr, const QString& nome, QStringList* avisos)
{
    return primeira(tr, QStringLiteral("nm_pessoa"), nome,
                    QStringLiteral("Existem diversas pessoas cadastradas com o mesmo nome: "), avisos);
}

QString DocumentoEmitente(const DadosEmitente& e) { return !e.cnpj.isEmpty() ? e.cnpj : e.cpf; }

int RegimeTributarioCRT(const QString& crt)
{
    const QString c = crt.trimmed();
    if (c.isEmpty())
        return 0;
    if (c == QLatin1String("1") || c == QLatin1String("2") || c == QLatin1String("4"))
        return -251;
    return -252;
}

int IncluirPessoa(Transaction& tr, const DadosEmitente& e, QStringList* avisos)
{
    const bool porCpf = e.cnpj.isEmpty() && !e.cpf.isEmpty();
    const QString documento = DocumentoEmitente(e);
    if (const PessoaEncontrada p = TrazIDPessoa(tr, documento, avisos); p.id != 0)
        return p.id;

    const bool fornecedor = e.tpNF == QLatin1String("1");
    const bool temIE = !e.ie.isEmpty();
    const QString pesquisa = !e.xFant.trimmed().isEmpty() ? corta(e.xFant, 40) : corta(e.xNome, 40);
    const QString sn = QStringLiteral("S"), nao = QStringLiteral("N");

    garanteEstado(tr, e.uf);
    const int idCidade = people::LocalizaOuIncluiCidade(tr, TiraAcentosCidade(e.xMun), e.uf, e.cMun);

    const int idPessoa = int(platform::db::nextKey(tr, QStringLiteral("GEN_CAD_PESSOA_ID_PESSOA")));
    Params p{{QStringLiteral("ID_PESSOA"), idPessoa},
             {QStringLiteral("NM_PESSOA"), corta(e.xNome, 50)},
             {QStringLiteral("NM_PESQUISA"), pesquisa},
             {QStringLiteral("CD_PESSOA"), ProximoCodigoPessoa()},
             {QStringLiteral("NO_CNPJ_CPF"), documento},
             {QStringLiteral("TP_PESSOA"), porCpf ? QStringLiteral("F") : QStringLiteral("J")},
             {QStringLiteral("CT_CLIENTE"), fornecedor ? nao : sn},
             {QStringLiteral("CT_FORNECEDOR"), fornecedor ? sn : nao},
             {QStringLiteral("CT_FABRICA"),
              e.idDest == QLatin1String("3") && e.tpNF == QLatin1String("0") ? sn : nao},
             {QStringLiteral("DT_CADASTRO"), shared::hoje()},
             {QStringLiteral("ST_ATIVO_INATIVO"), sn},
             {QStringLiteral("NO_IE_RG"), e.ie},
             {QStringLiteral("NO_INSC_MUNICIPAL"), e.im},
             {QStringLiteral("CT_CONTRIBUINTE_ICMS"), temIE ? sn : nao},
             {QStringLiteral("CT_CATEGORIA"), temIE && !fornecedor ? QStringLiteral("R") : QStringLiteral("C")},
             {QStringLiteral("CD_CNAE_FISCAL"), e.cnae},
             {QStringLiteral("ID_REGIME_TRIBUTARIO_FEDERAL"),
              RegimeTributarioCRT(e.crt) != 0 ? QVariant(RegimeTributarioCRT(e.crt)) : QVariant()}};
    for (const char* c :
         {"CT_TRANSPORT", "CT_EMPRESA", "CT_FUNCIONARIO", "CT_REPRESENT", "CT_OUTROS", "CT_OUTROS_2", "CT_OUTROS_3", "CT_OUTROS_4",
          "CT_OUTROS_5", "CT_OUTROS_6", "CT_OUTROS_7", "CT_OUTROS_8", "CT_OUTROS_9", "ST_SELECIONADO", "ST_TRIB_PIS",
          "ST_TRIB_COFINS", "ST_TRIB_CSLL", "ST_TRIB_IRPJ", "ST_TRIB_ISS", "ST_ATUALIZAR_POTENCIAL", "ST_CONTRATO", "CT_MENSALISTA",
          "ST_RENOVACAO_AUTOMATICA", "ST_CREDITO_FAT", "ST_COMIISAO_AD2", "ST_COMIISAO_AD3", "ST_COMIISAO_AD4", "ST_COMIISAO_AD5",
          "ST_CREDITO_FAT2", "ST_CREDITO_FAT3", "ST_CREDITO_FAT4", "ST_CREDITO_FAT5", "ST_VENDEDOR_TRALVENA",
          "ST_GENERICO_CAPTURA_XML", "CT_AVALIACAO_META_VENDA"})
        p.emplace_back(QString::fromLatin1(c), nao);
    QStringList colunas, marcas;
    for (const auto& [nome, valor] : p) {
        colunas << nome;
        marcas << QLatin1Char(':') + nome;
    }
    platform::db::exec(tr,
                       QStringLiteral("insert into cad_pessoa (") + colunas.join(QStringLiteral(", ")) + QStringLiteral(") values (")
                           + marcas.join(QStringLiteral(", ")) + QLatin1Char(')'),
                       p);

    const int idEndereco = int(platform::db::nextKey(tr, QStringLiteral("GEN_CAD_END_PESSOA_ID")));
    platform::db::exec(
        tr,
        QStringLiteral("insert into cad_end_pessoa (id_end_pessoa, id_pessoa, id_cidade, no_cep, nm_logradouro, ds_numero, "
                       "nm_bairro, ds_complemento, st_cobranca, st_corresp, st_entrega, st_fatura, st_comercial, st_conjuge, "
                       "st_residencial) values (:id, :pessoa, :cidade, :cep, :lgr, :nro, :bairro, :cpl, 'S', 'S', 'S', 'S', 'S', "
                       "'N', 'N')"),
        {{QStringLiteral("id"), idEndereco},
         {QStringLiteral("pessoa"), idPessoa},
         {QStringLiteral("cidade"), idCidade},
         {QStringLiteral("cep"), e.cep},
         {QStringLiteral("lgr"), e.xLgr},
         {QStringLiteral("nro"), e.nro},
         {QStringLiteral("bairro"), e.xBairro},
         {QStringLiteral("cpl"), corta(e.xCpl, 60)}});

    if (!e.fone.isEmpty() || !e.email.isEmpty()) {
        const int idContato = int(platform::db::nextKey(tr, QStringLiteral("GEN_CAD_CONTATO_PESSOA_ID")));
        platform::db::exec(
            tr,
            QStringLiteral("insert into cad_contato_pessoa (id_contato_pessoa, id_pessoa, no_fone, nm_contato, st_fone_principal, "
                           "st_contato_cobranca, st_contato_comercial, st_fax_principal, nm_e_mail, st_email_nfe, "
                           "st_email_principal, st_email_comissao, st_contato_entrega) values (:id, :pessoa, :fone, :nome, 'S', "
                           "'S', 'S', 'N', :email, 'N', 'N', 'N', 'N')"),
            {{QStringLiteral("id"), idContato},
             {QStringLiteral("pessoa"), idPessoa},
             {QStringLiteral("fone"), e.fone},
             {QStringLiteral("nome"), pesquisa},
             {QStringLiteral("email"), e.email.isEmpty() ? QVariant() : QVariant(e.email)}});
    }
    return idPessoa;
}

shell::PesquisaSql SqlPesquisaPessoasImportacao(const FiltroPessoaImportacao& f, bool pesquisaExata)
{
    // The patterns (a typed text, its escapes and "%") may be longer than the
    // column: the column is compared as a longer text.
    shell::PesquisaSql s;
    s.text = QStringLiteral(" select pe.id_pessoa, pe.cd_pessoa, pe.nm_pesquisa, pe.no_cnpj_cpf from cad_pessoa pe where 0=0 ");
    if (!f.codigo.isEmpty())
        s.text += QStringLiteral(" and pe.cd_pessoa = ") + s.bind(f.codigo.toUpper());
    auto nome = [&s](const QString& like) {
        return QStringLiteral(" and (upper(cast(pe.nm_pesquisa as varchar(200)))") + like
               + QStringLiteral(" or upper(cast(pe.nm_pessoa as varchar(200)))") + like
               + QStringLiteral(")");
    };
    if (!f.parteNome.isEmpty())
        s.text += nome(s.likeContem(f.parteNome.toUpper()));
    if (!f.inicioNome.isEmpty())
        s.text += nome(s.likeComecaCom(f.inicioNome.toUpper()));
    if (!f.inicioCodigo.isEmpty()) {
        if (pesquisaExata)
            s.text += QStringLiteral(" and pe.cd_pessoa = ") + s.bind(f.inicioCodigo.toUpper());
        else
            s.text += QStringLiteral(" and cast(pe.cd_pessoa as varchar(200))") + s.likeComecaCom(f.inicioCodigo.toUpper());
    }
    if (!f.cnpjCpf.isEmpty())
        s.text += QStringLiteral(" and cast(pe.no_cnpj_cpf as varchar(200))") + s.likeComecaCom(SomenteLetrasNumeros(f.cnpjCpf.toUpper()));
    s.text += QStringLiteral(" order by pe.nm_pesquisa");
    return s;
}

bool PesquisaExataPessoa(Transaction& tr)
{
    return platform::db::scalarOr<QString>(tr, QStringLiteral("select first 1 st_pesquisa_exata_pessoa from tab_parametro"), {},
                                           QString())
           == QLatin1String("S");
}

}  // namespace exchange

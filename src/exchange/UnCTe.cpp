#include "exchange/UnCTe.h"

#include "exchange/UnPastasNFe.h"
#include "exchange/UnSolicitacaoNFe.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"

#include <QRegularExpression>

using namespace platform::db;

namespace {

bool soDigitos(const QString& texto, int largura)
{
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    return texto.size() == largura && digitos.match(texto).hasMatch();
}

QString pecaChaveCTe(const QString& valor, int largura, const char* nome)
{
    return PecaChaveAcesso(valor, largura, QString::fromUtf8(nome), QStringLiteral("CT-e"));
}

}  // namespace

namespace exchange {

QString VerificarEmitenteCTe(Transaction& tr, int idEmpresa)
{
    const Rows r = firstRow(tr, QStringLiteral("select st_emitente_cte, no_cnpj_cpf from cad_pessoa where id_pessoa = :id"),
                            {{"id", idEmpresa}});
    const QString cnpj = r.eof() ? QString() : r["no_cnpj_cpf"].asString().trimmed();
    if (r.eof() || r["st_emitente_cte"].asString().trimmed() != QLatin1String("S"))
        platform::ui::refuse(QStringLiteral("O Emitente não está marcado como emitente de CT-e."));
    if (!soDigitos(cnpj, 14))
        platform::ui::refuse(QStringLiteral("O CNPJ do emitente do CT-e (%1) deve ter 14 dígitos: a chave de acesso do CT-e"
                                            " admite somente números.")
                                 .arg(cnpj));
    return cnpj;
}

void GravarParametrosEmissaoCTe(Transaction& tr, int idCte)
{
    const int idRet = scalarOr<int>(tr, QStringLiteral("select first 1 id_cte_ret from mov_cte_ret where id_cte = :id order by id_cte_ret"),
                                    {{"id", idCte}}, 0);
    const Rows p = firstRow(tr, QStringLiteral("select ID_FORMA_EMISSAO_CTE, ID_AMBIENTE_CTE, ID_FORMATO_IMP_CTE from tab_parametro"
                                               " where id_parametro = 1"));
    if (p.eof() || p[0].isNull() || p[1].isNull() || p[2].isNull())
        platform::ui::refuse(QStringLiteral("Informe a forma de emissão, o ambiente e o formato de impressão do CT-e nos parâmetros do sistema."));
    const Params valores = {{"forma", p.eof() ? QVariant() : p[0].value()},
                            {"amb", p.eof() ? QVariant() : p[1].value()},
                            {"imp", p.eof() ? QVariant() : p[2].value()},
                            {"id", idRet != 0 ? idRet : idCte}};
    if (idRet != 0)
        exec(tr, QStringLiteral("update mov_cte_ret set ID_FORMATO_IMP_CTE = :imp, ID_FORMA_EMISSAO_CTE = :forma,"
                                " ID_AMBIENTE_CTE = :amb where id_cte_ret = :id"),
             valores);
    else
        exec(tr, QStringLiteral("insert into mov_cte_ret (ID_CTE_RET, ID_CTE, ID_FORMATO_IMP_CTE, ID_FORMA_EMISSAO_CTE, ID_AMBIENTE_CTE)"
                                " values (gen_id(GEN_MOV_CTE_RET_ID, 1), :id, :imp, :forma, :amb)"),
             valores);
}

void GerarChaveAcessoCTe(Transaction& tr, int idCte)
{
    const Rows r = firstRow(
        tr,
        QStringLiteral("select first 1 emp.no_cnpj_cpf, te.cd_estado, ct.ds_serie_cte, ct.dt_emissao_cte, ct.no_doc_cte,"
                       " tot.cd_opcao_tabela as forma, ret.id_cte_ret, ret.cd_chave_acesso_cte,"
                       " ret.no_recibo_cte, ret.cd_st_recebto_cte, ret.no_protocolo_cte, ret.cd_st_cte, ret.cd_st_lote_cte"
                       " from mov_cte ct"
                       " inner join mov_cte_ret ret on (ret.id_cte = ct.id_cte)"
                       " inner join cad_pessoa emp on (emp.id_pessoa = ct.id_empresa_cte)"
                       " inner join cad_end_pessoa cep on (cep.id_pessoa = emp.id_pessoa and cep.st_fatura = 'S')"
                       " inner join tab_cidade tc on (tc.id_cidade = cep.id_cidade)"
                       " inner join tab_estado te on (te.sg_estado = tc.sg_estado)"
                       " inner join tab_opcao_tabela tot on (tot.id_opcao_tabela = ret.id_forma_emissao_cte)"
                       " where ct.id_cte = :id order by ret.id_cte_ret, cep.id_end_pessoa"),
        {{"id", idCte}});
    if (r.eof())
        return;
    const QString cnpj = r["no_cnpj_cpf"].asString().trimmed();
    if (!soDigitos(cnpj.rightJustified(14, QLatin1Char('0')), 14))
        platform::ui::refuse(QStringLiteral("O CNPJ do emitente do CT-e (%1) deve ter 14 dígitos: a chave de acesso do CT-e"
                                            " admite somente números.")
                                 .arg(cnpj));
    if (r["dt_emissao_cte"].isNull())
        platform::ui::refuse(QStringLiteral("Não foi possível gerar a chave de acesso do CT-e: informe a data de emissão."));
    const QString prefixo = pecaChaveCTe(r["cd_estado"].asString(), 2, "o código do estado")
                            + r["dt_emissao_cte"].asDate().toString(QStringLiteral("yyMM")) + cnpj.rightJustified(14, QLatin1Char('0'))
                            + QStringLiteral("57") + pecaChaveCTe(r["ds_serie_cte"].asString(), 3, "a série")
                            + pecaChaveCTe(r["no_doc_cte"].asString(), 9, "o número")
                            + pecaChaveCTe(r["forma"].asString(), 1, "a forma de emissão");

    const QString atual = r["cd_chave_acesso_cte"].asString().trimmed();
    if (!atual.isEmpty()) {
        // A key stays once the authorities answered for it; before that it
        // follows the CT-e's number, series, date and emission form.
        bool respondida = false;
        for (const char* c : {"no_recibo_cte", "cd_st_recebto_cte", "no_protocolo_cte", "cd_st_cte", "cd_st_lote_cte"})
            respondida = respondida || !r[c].asString().trimmed().isEmpty();
        if (respondida || atual.mid(3, 35) == prefixo)
            return;
    }
    const QString codigoTexto = GeraCodigoNumerico();
    const int codigo = codigoTexto.toInt();
    const QString base = prefixo + codigoTexto.rightJustified(8, QLatin1Char('0'));
    const int dv = CalcularDigitoChaveAcesso(base);
    if (dv < 0)
        platform::ui::refuse(QStringLiteral("Não foi possível gerar a chave de acesso do CT-e: os dados da chave estão incompletos."));
    exec(tr, QStringLiteral("update mov_cte_ret set no_cod_numerico_cte = :cod, no_digito_verific_cte = :dv, cd_chave_acesso_cte = :chave"
                            " where id_cte_ret = :id"),
         {{"cod", codigo}, {"dv", dv}, {"chave", QStringLiteral("CTe") + base + QString::number(dv)}, {"id", r["id_cte_ret"].asInteger()}});
}

QString RetornaCaminhoRaizCTe(Transaction& tr)
{
    const QString raiz = scalarOr<QString>(tr, QStringLiteral("select NM_CAMINHO_RAIZ_CTE from tab_parametro where id_parametro = 1"), {},
                                           QString())
                             .trimmed();
    if (raiz.isEmpty())
        return QString();
    const QString nativo = platform::nativePath(raiz);
    return nativo.endsWith(QLatin1Char('/')) ? nativo : nativo + QLatin1Char('/');
}

QString RetornaPastaCTe(int tipo, const QString& raiz, const QString& cnpj)
{
    return RetornaPastaUniNFe(tipo, raiz + cnpj);
}

int RetornaQtdeEmitentesCTe(Transaction& tr)
{
    return scalarOr<int>(tr, QStringLiteral("select count(*) from cad_pessoa where st_emitente_cte = 'S'"), {}, 0);
}

int RetornaEmitenteCTe(Transaction& tr)
{
    return scalarOr<int>(tr, QStringLiteral("select first 1 id_pessoa from cad_pessoa where st_emitente_cte = 'S' order by id_pessoa"), {},
                         0);
}

QString RetornaSTEmitenteCTe(Transaction& tr, int idPessoa)
{
    return scalarOr<QString>(tr, QStringLiteral("select st_emitente_cte from cad_pessoa where id_pessoa = :id"), {{"id", idPessoa}},
                             QString())
        .trimmed();
}

int RetornaNaturezaCTePessoa(Transaction& tr, int idPessoa)
{
    return scalarOr<int>(tr, QStringLiteral("select id_nat_operacao_ct from cad_pessoa where id_pessoa = :id"), {{"id", idPessoa}}, 0);
}

platform::Decimal RetornaFreteToneladaPessoa(Transaction& tr, int idPessoa)
{
    return scalarOr<platform::Decimal>(tr, QStringLiteral("select vl_frete_tonelada from cad_pessoa where id_pessoa = :id"),
                                       {{"id", idPessoa}}, platform::Decimal());
}

int RetornaServicoNatureza(Transaction& tr, int idNatureza)
{
    return scalarOr<int>(tr, QStringLiteral("select id_servico from tab_nat_operacao where id_nat_operacao = :id"), {{"id", idNatureza}}, 0);
}

int RetornaPapelTomadorNatureza(Transaction& tr, int idNatureza)
{
    return scalarOr<int>(tr, QStringLiteral("select id_papel_tomador_serv from tab_nat_operacao where id_nat_operacao = :id"),
                         {{"id", idNatureza}}, 0);
}

QString RetornaProdutoPredominanteNatureza(Transaction& tr, int idNatureza)
{
    return scalarOr<QString>(tr, QStringLiteral("select ds_produto_pred from tab_nat_operacao where id_nat_operacao = :id"),
                             {{"id", idNatureza}}, QString());
}

platform::Decimal RetornaTotaisNFeCTe(Transaction& tr, int idCte, int tipo)
{
    static const char* const expressoes[] = {nullptr, "count(*)", "sum(mc.vl_total_peso_brut)", "sum(mc.vl_total_nf)",
                                             "sum(mc.no_volumes)"};
    if (tipo < 1 || tipo > 4)
        return platform::Decimal();
    return scalarOr<platform::Decimal>(
        tr,
        QStringLiteral("select coalesce(%1, 0) from mov_cte_nfe cn inner join mov_nf_comercio mc on (mc.id_nf_comercio = cn.id_nf_comercio)"
                       " where cn.id_cte = :id")
            .arg(QLatin1String(expressoes[tipo])),
        {{"id", idCte}}, platform::Decimal());
}

}  // namespace exchange

#include "exchange/UnNFSeCastro.h"
#include "shared/UnDatas.h"

#include "commercial/UnAcessoDados.h"
#include "exchange/UnDpsNacional.h"
#include "exchange/UnNFSeMunicipal.h"
#include "exchange/UnRotinasNFe.h"
#include "fiscal/UnLeitoresFiscais.h"
#include "fiscal/UnTextoXML.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"

namespace exchange {

using platform::Decimal;
using platform::db::Rows;

namespace {

const QString kTituloCastro = QStringLiteral("Aviso do Sistema");

// The rate as the column's own text with a decimal comma: 5 or 2,5.
QString aliquotaCastro(const Decimal& v)
{
    QString s = FormatarNumeroXML(4, v);
    while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.'))))
        s.chop(1);
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

}  // namespace

QString GerarNFSeCastro(int idNfComercio)
{
    const DocumentoNFSe d = AbreDocumentoNFSe(idNfComercio);
    const Rows& doc = d.doc;
    const Rows& tom = d.tomador;
    const Rows& emp = d.empresa;
    constexpr auto G = ElementoNFSe::Grupo;
    constexpr auto V = ElementoNFSe::Vazio;
    const auto valor = [&](const char* campo) { return ValorVirgulaNFSe(d.dec(doc, campo)); };
    return EscreveNFSe(
        d,
        {{0, "nfse", {}, true, G},
         {1, "nf", {}, true, G},
         {2, "valor_total", valor("vl_total_nf")},
         {2, "valor_desconto", valor("vl_desconto")},
         {2, "valor_ir", valor("vl_retencao_ir")},
         {2, "valor_inss", valor("vl_inss")},
         {2, "valor_contribuicao_social", QStringLiteral("0,00")},
         {2, "valor_rps", QStringLiteral("0,00")},
         {2, "valor_pis", valor("vl_retencao_pis")},
         {2, "valor_cofins", valor("vl_retencao_cofins")},
         {2, "observacao", TratarTextoXML(doc["tx_obs_nf"].isNull() ? QString() : doc["tx_obs_nf"].asString())},
         {1, "prestador", {}, true, G},
         {2, "cpfcnpj", SomenteNumerosNFe(d.txt(emp, "no_cnpj_cpf"))},
         {2, "cidade", d.tratado(emp, "cd_municipio")},
         {1, "tomador", {}, true, G},
         {2, "tipo", d.txt(tom, "tp_pessoa")},
         {2, "cpfcnpj", SomenteNumerosNFe(d.txt(tom, "no_cnpj_cpf"))},
         {2, "ie", d.txt(tom, "no_ie_rg")},
         {2, "nome_razao_social", d.tratado(tom, "nm_pessoa")},
         {2, "sobrenome_nome_fantasia", d.tratado(tom, "nm_pesquisa")},
         {2, "logradouro", d.tratado(tom, "nm_logradouro") + QLatin1Char(',') + d.tratado(tom, "ds_numero")},
         {2, "email", d.tratado(tom, "nm_e_mail")},
         {2, "complemento", {}, true, V},
         {2, "ponto_referencia", {}, true, V},
         {2, "bairro", d.tratado(tom, "nm_bairro")},
         {2, "cidade", d.tratado(tom, "cd_municipio")},
         {2, "cep", d.tratado(tom, "no_cep")},
         {1, "itens", {}, true, G},
         {2, "lista", {}, true, G},
         {3, "codigo_local_prestacao_servico",
          QString::number(::RetornaMunicipioEntrega(d.inteiro(doc, "id_destinatario_remetente")))},
         {3, "codigo_item_lista_servico", ItemListaCastro(d.txt(doc, "cd_servico_nfe"))},
         {3, "descritivo", d.tratado(doc, "ds_servico_nf")},
         {3, "aliquota_item_lista_servico", TratarTextoXML(aliquotaCastro(d.dec(doc, "po_aliquota_iss")))},
         {3, "situacao_tributaria", QStringLiteral("00")},
         {3, "valor_tributavel", valor("vl_servico")},
         {3, "valor_deducao", valor("vl_produtos")},
         {3, "valor_issrf", valor("vl_retencao_iss")},
         {3, "tributa_municipio_prestador",
          !doc["id_codigo_operacao_nfse"].isNull() && doc["id_codigo_operacao_nfse"].asInteger() == -234 ? QStringLiteral("S")
                                                                                                      : QStringLiteral("N")},
         {3, "unidade_codigo", {}, true, V},
         {3, "unidade_quantidade", QStringLiteral("1")},
         {3, "unidade_valor_unitario", valor("vl_servico")},
         {1, "produtos", {}, true, V}},
        true);
}

QString GerarCancelamentoNFSeCastro(int idNfComercio, const QString& motivo)
{
    const Rows r = firstRow(commercial::transacaoTelas(),
                            QStringLiteral("select first 1 emp.no_cnpj_cpf, mc.ds_serie_nf, mc.nr_nota_fiscal, "
                                           "nfse.cd_chave_acesso_nfse, nfse.cd_chave_envio_dps from mov_nf_comercio mc "
                                           "inner join cad_pessoa emp on (emp.id_pessoa = mc.id_empresa) inner join "
                                           "mov_nfse nfse on (nfse.id_nf_comercio = mc.id_nf_comercio) where "
                                           "mc.id_nf_comercio = :id order by nfse.id_nfse desc"),
                            {{"id", idNfComercio}});
    if (r.eof())
        platform::ui::refuse(QStringLiteral("Esta operação não tem registro de NFS-e para cancelar."),
                             platform::ui::Icon::Warning, kTituloCastro);
    const QString cnpj = SomenteNumerosNFe(r["no_cnpj_cpf"].asString());
    // The request goes under the key the transmitter's answers carry.
    QString chave = r["cd_chave_envio_dps"].asString().trimmed();
    if (chave.isEmpty())
        chave = r["cd_chave_acesso_nfse"].asString().trimmed();
    if (!NomeArquivoNFSe(cnpj) || !NomeArquivoNFSe(chave))
        platform::ui::refuse(QStringLiteral("O CNPJ da empresa ou a chave da NFS-e não pode nomear o arquivo do cancelamento."),
                             platform::ui::Icon::Warning, kTituloCastro);
    constexpr auto G = ElementoNFSe::Grupo;
    // The municipality's own four-digit code, not the IBGE one.
    const QByteArray texto = TextoLayoutNFSe(
        QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"),
        {{0, "nfse", {}, true, G},
         {1, "nf", {}, true, G},
         {2, "numero", r["nr_nota_fiscal"].isNull() ? QString() : QString::number(r["nr_nota_fiscal"].asInteger())},
         {2, "situacao", QStringLiteral("C")},
         {2, "observacao", TratarTextoXML(motivo)},
         {1, "prestador", {}, true, G},
         {2, "cpfcnpj", cnpj},
         {2, "cidade", QStringLiteral("7495")}});
    const QString arquivo = RetornaPastaNFSe(1, RetornaPastaRaizNFSe(), cnpj) + chave + QStringLiteral("-ped-cannfse.xml");
    GravaArquivoNFSe(arquivo, texto);
    return arquivo;
}

bool CriarTarefaCancelamentoNFSe(int idUsuario, int idNfComercio)
{
    platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
    const Rows op = firstRow(tr,
                             QStringLiteral("select id_destinatario_remetente, nr_nota_fiscal from mov_nf_comercio where "
                                            "id_nf_comercio = :id"),
                             {{"id", idNfComercio}});
    if (op.eof())
        return false;
    const QString descricao = QStringLiteral("Confirmar o cancelamento da NFS-e ")
                              + (op[1].isNull() ? QString() : QString::number(op[1].asInteger()));
    if (exists(tr, QStringLiteral("select 1 from tab_tarefa where id_nf_comercio = :id and ds_tarefa = :ds"),
               {{"id", idNfComercio}, {"ds", descricao}}))
        return false;
    const int idTarefa = GeraIDProcedure(QStringLiteral("SP_GEN_TAB_TAREFA_ID"));
    exec(tr,
         QStringLiteral("insert into tab_tarefa (id_tarefa, id_usuario_criacao, id_pessoa, id_usuario_aviso, "
                        "id_usuario_conclusao, id_usuario_inicio, ds_tarefa, st_comercial, st_operacional, "
                        "st_administrativo, st_financeiro, st_compras, dh_criacao, dt_aviso, dh_inicio, dh_conclusao, "
                        "id_nf_comercio, tx_detalhe) values (:id, :usuario, :pessoa, null, null, null, :ds, 'S', 'S', 'N', "
                        "'N', 'N', ") + shared::agoraSql() + QStringLiteral(", ") + shared::agoraSql() + QStringLiteral(" + 1, null, null, :doc, :detalhe)"),
         {{"id", idTarefa},
          {"usuario", idUsuario},
          {"pessoa", op[0].isNull() ? QVariant() : QVariant(op[0].asInteger())},
          {"ds", descricao},
          {"doc", idNfComercio},
          {"detalhe", QStringLiteral("Imprimir novamente esta NFS-e para verificar se a situação está como Cancelada. Caso "
                                     "não esteja, solicitar o cancelamento pelo site da NFS-e ou entrar em contato com a "
                                     "Prefeitura para regularizar a situação.")}});
    tr.commit();
    return true;
}

}  // namespace exchange

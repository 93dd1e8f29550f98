#include "exchange/UnNFSeCastro.h"

#include "commercial/UnAcessoDados.h"
#include "exchange/UnNFSeMunicipal.h"
#include "exchange/UnRotinasNFe.h"
#include "fiscal/UnLeitoresFiscais.h"
#include "fiscal/UnTextoXML.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnCampoFixo.h"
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

bool nomeArquivoCastro(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (!c.isLetterOrNumber() || c.unicode() > 127)
            return false;
    return true;
}

}  // namespace

QString GerarNFSeCastro(int idNfComercio)
{
    const DocumentoNFSe d = AbreDocumentoNFSe(idNfComercio);
    const Rows& doc = d.doc;
    const Rows& tom = d.tomador;
    const Rows& emp = d.empresa;
    TextoNFSe x(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    x.abre(QStringLiteral("nfse"));
    x.abre(QStringLiteral("nf"));
    x.el(QStringLiteral("valor_total"), ValorVirgulaNFSe(d.dec(doc, "vl_total_nf")));
    x.el(QStringLiteral("valor_desconto"), ValorVirgulaNFSe(d.dec(doc, "vl_desconto")));
    x.el(QStringLiteral("valor_ir"), ValorVirgulaNFSe(d.dec(doc, "vl_retencao_ir")));
    x.el(QStringLiteral("valor_inss"), ValorVirgulaNFSe(d.dec(doc, "vl_inss")));
    x.el(QStringLiteral("valor_contribuicao_social"), QStringLiteral("0,00"));
    x.el(QStringLiteral("valor_rps"), QStringLiteral("0,00"));
    x.el(QStringLiteral("valor_pis"), ValorVirgulaNFSe(d.dec(doc, "vl_retencao_pis")));
    x.el(QStringLiteral("valor_cofins"), ValorVirgulaNFSe(d.dec(doc, "vl_retencao_cofins")));
    x.el(QStringLiteral("observacao"), TratarTextoXML(doc["tx_obs_nf"].isNull() ? QString() : doc["tx_obs_nf"].asString()));
    x.fecha();
    x.abre(QStringLiteral("prestador"));
    x.el(QStringLiteral("cpfcnpj"), SomenteNumerosNFe(d.txt(emp, "no_cnpj_cpf")));
    x.el(QStringLiteral("cidade"), TratarTextoXML(d.txt(emp, "cd_municipio")));
    x.fecha();
    x.abre(QStringLiteral("tomador"));
    x.el(QStringLiteral("tipo"), d.txt(tom, "tp_pessoa"));
    x.el(QStringLiteral("cpfcnpj"), SomenteNumerosNFe(d.txt(tom, "no_cnpj_cpf")));
    x.el(QStringLiteral("ie"), d.txt(tom, "no_ie_rg"));
    x.el(QStringLiteral("nome_razao_social"), TratarTextoXML(d.txt(tom, "nm_pessoa")));
    x.el(QStringLiteral("sobrenome_nome_fantasia"), TratarTextoXML(d.txt(tom, "nm_pesquisa")));
    x.el(QStringLiteral("logradouro"),
         TratarTextoXML(d.txt(tom, "nm_logradouro")) + QLatin1Char(',') + TratarTextoXML(d.txt(tom, "ds_numero")));
    x.el(QStringLiteral("email"), TratarTextoXML(d.txt(tom, "nm_e_mail")));
    x.vazio(QStringLiteral("complemento"));
    x.vazio(QStringLiteral("ponto_referencia"));
    x.el(QStringLiteral("bairro"), TratarTextoXML(d.txt(tom, "nm_bairro")));
    x.el(QStringLiteral("cidade"), TratarTextoXML(d.txt(tom, "cd_municipio")));
    x.el(QStringLiteral("cep"), TratarTextoXML(d.txt(tom, "no_cep")));
    x.fecha();
    x.abre(QStringLiteral("itens"));
    x.abre(QStringLiteral("lista"));
    x.el(QStringLiteral("codigo_local_prestacao_servico"),
         QString::number(::RetornaMunicipioEntrega(d.inteiro(doc, "id_destinatario_remetente"))));
    x.el(QStringLiteral("codigo_item_lista_servico"), ItemListaCastro(d.txt(doc, "cd_servico_nfe")));
    x.el(QStringLiteral("descritivo"), TratarTextoXML(d.txt(doc, "ds_servico_nf")));
    x.el(QStringLiteral("aliquota_item_lista_servico"), TratarTextoXML(aliquotaCastro(d.dec(doc, "po_aliquota_iss"))));
    x.el(QStringLiteral("situacao_tributaria"), QStringLiteral("00"));
    x.el(QStringLiteral("valor_tributavel"), ValorVirgulaNFSe(d.dec(doc, "vl_servico")));
    x.el(QStringLiteral("valor_deducao"), ValorVirgulaNFSe(d.dec(doc, "vl_produtos")));
    x.el(QStringLiteral("valor_issrf"), ValorVirgulaNFSe(d.dec(doc, "vl_retencao_iss")));
    x.el(QStringLiteral("tributa_municipio_prestador"),
         !doc["id_codigo_operacao_nfse"].isNull() && doc["id_codigo_operacao_nfse"].asInteger() == -234 ? QStringLiteral("S")
                                                                                                     : QStringLiteral("N"));
    x.vazio(QStringLiteral("unidade_codigo"));
    x.el(QStringLiteral("unidade_quantidade"), QStringLiteral("1"));
    x.el(QStringLiteral("unidade_valor_unitario"), ValorVirgulaNFSe(d.dec(doc, "vl_servico")));
    x.fecha();
    x.fecha();
    x.vazio(QStringLiteral("produtos"));
    x.fecha();
    const QString arquivo = d.arquivo(d.substituta ? QStringLiteral("-ped-substnfse.xml") : QStringLiteral("-env-loterps.xml"));
    GravaArquivoNFSe(arquivo, x.bytes());
    return arquivo;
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
    if (!nomeArquivoCastro(cnpj) || !nomeArquivoCastro(chave))
        platform::ui::refuse(QStringLiteral("O CNPJ da empresa ou a chave da NFS-e não pode nomear o arquivo do cancelamento."),
                             platform::ui::Icon::Warning, kTituloCastro);
    TextoNFSe x(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    x.abre(QStringLiteral("nfse"));
    x.abre(QStringLiteral("nf"));
    x.el(QStringLiteral("numero"), r["nr_nota_fiscal"].isNull() ? QString() : QString::number(r["nr_nota_fiscal"].asInteger()));
    x.el(QStringLiteral("situacao"), QStringLiteral("C"));
    x.el(QStringLiteral("observacao"), TratarTextoXML(motivo));
    x.fecha();
    x.abre(QStringLiteral("prestador"));
    x.el(QStringLiteral("cpfcnpj"), cnpj);
    // The municipality's own four-digit code, not the IBGE one.
    x.el(QStringLiteral("cidade"), QStringLiteral("7495"));
    x.fecha();
    x.fecha();
    const QString arquivo = RetornaPastaNFSe(1, RetornaPastaRaizNFSe(), cnpj) + chave + QStringLiteral("-ped-cannfse.xml");
    GravaArquivoNFSe(arquivo, x.bytes());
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
                        "'N', 'N', current_timestamp, current_timestamp + 1, null, null, :doc, :detalhe)"),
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

#include "commercial/UnDocumentosTransporteOperacao.h"

#include "commercial/UnDespachoImpressao.h"
#include "commercial/UnImpressaoOperacao.h"
#include "fiscal/UnLeitoresFiscais.h"
#include "fiscal/UnMotorFiscal.h"
#include "fiscal/UnValoresEmissao.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnValoresOperacao.h"

#include <QUrl>

using platform::db::Rows;
using platform::db::Transaction;
using platform::ui::Icon;

namespace commercial {

namespace {

// A read on a transaction of its own: committed rows only.
template <class T>
T leValor(const QString& sql, const platform::db::Params& params, T otherwise)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    return platform::db::scalarOr<T>(tr, sql, params, otherwise);
}

// The document's situation and model; refuses one not IMPRESSO or not an NF-e.
struct DocumentoTransporte {
    int idEmpresa = 0;
    int idDestinatario = 0;
    int idServico = 0;
    int idPapelTomadorServ = 0;
    QString placa;
    QDate dtEmissao;
};

DocumentoTransporte validaDocumentoNFe(int idNfComercio)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    const Rows r = platform::db::firstRow(
        tr,
        QStringLiteral("select mc.id_st_nf, tno.id_modelo_doc_fiscal, mc.id_empresa, mc.id_destinatario_remetente,"
                       " mc.ds_placa_veiculo, mc.dt_emissao, tno.id_servico, tno.id_papel_tomador_serv"
                       " from mov_nf_comercio mc inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                       " where mc.id_nf_comercio = :doc"),
        {{"doc", idNfComercio}});
    if (r.eof() || r["id_st_nf"].asInteger() != 3)
        platform::ui::refuse(QStringLiteral("A situação do documento deve ser IMPRESSO"), Icon::Error);
    if (r["id_modelo_doc_fiscal"].asInteger() != 55)
        platform::ui::refuse(QStringLiteral("O documento deve ser do tipo NF-e"), Icon::Error);
    DocumentoTransporte d;
    d.idEmpresa = r["id_empresa"].asInteger();
    d.idDestinatario = r["id_destinatario_remetente"].asInteger();
    d.placa = r["ds_placa_veiculo"].asString().trimmed();
    d.dtEmissao = r["dt_emissao"].asDate();
    d.idServico = r["id_servico"].asInteger();
    d.idPapelTomadorServ = r["id_papel_tomador_serv"].asInteger();
    return d;
}

// The document linked to the NF-e in the link table (MOV_CTE_NFE or
// MOV_MDF_DOC, fixed names of this unit); 0 when none.
int documentoVinculado(const char* tabela, const char* coluna, int idNfComercio)
{
    return leValor<int>(QStringLiteral("select first 1 l.%1 from %2 l where l.id_nf_comercio = :doc order by l.%1")
                            .arg(QLatin1String(coluna), QLatin1String(tabela)),
                        {{"doc", idNfComercio}}, 0);
}

// The CT-e and MDF-e windows, not modal, on the record named or on a new
// one (see GeraCTeDocumento and GeraMDFeDocumento for what they are given).
void abreCTe(const QVariantMap& propriedades)
{
    AbreTelaOperacao(QStringLiteral("TfrmConhecimentoTransporteEletronico"), propriedades, false);
}

void abreMDFe(const QVariantMap& propriedades)
{
    AbreTelaOperacao(QStringLiteral("TfrmManifestoDocEletronico"), propriedades, false);
}

}  // namespace

int RetornaQtdeEmitentesCTe()
{
    return leValor<int>(QStringLiteral("select count(*) from cad_pessoa where st_emitente_cte = 'S'"), {}, 0);
}

int RetornaEmitenteCTe()
{
    return leValor<int>(QStringLiteral("select first 1 id_pessoa from cad_pessoa where st_emitente_cte = 'S' order by id_pessoa"),
                        {}, 0);
}

QString RetornaSTEmitenteCTe(int idPessoa)
{
    return leValor<QString>(QStringLiteral("select st_emitente_cte from cad_pessoa where id_pessoa = :pessoa"),
                            {{"pessoa", idPessoa}}, QString());
}

int RetornaNaturezaCTePessoa(int idPessoa)
{
    return leValor<int>(QStringLiteral("select id_nat_operacao_ct from cad_pessoa where id_pessoa = :pessoa"),
                        {{"pessoa", idPessoa}}, 0);
}

bool ValidaGeracaoCTe(int idNfComercio)
{
    validaDocumentoNFe(idNfComercio);
    return false;
}

AberturaDocumento GeraCTeDocumento(int idNfComercio, fiscal::DecisoesCalculo& decisoes, const QDate& hoje)
{
    const DocumentoTransporte d = validaDocumentoNFe(idNfComercio);
    if (RetornaQtdeEmitentesCTe() == 0)
        platform::ui::refuse(QStringLiteral("Nenhuma das Nossas Empresas é emitente de CT-e"));
    if (RetornaNaturezaCTePessoa(d.idDestinatario) == 0)
        platform::ui::refuse(QStringLiteral("Informe a Natureza de Operação para CT-e no cadastro do Destinatário/Remetente,"
                                            " na aba 2L Transporte."));
    if (d.placa.isEmpty())
        platform::ui::refuse(QStringLiteral("Para gerar o CT-e deve ser informada a Placa do veículo na aba 1 Dados Gerais"));
    AberturaDocumento r;
    const int existente = documentoVinculado("mov_cte_nfe", "id_cte", idNfComercio);
    if (existente != 0) {
        if (!decisoes.perguntar(QStringLiteral("Esta NF-e já está vinculada a um CT-e. Consultar este CT-e?"), Icon::Question))
            return r;
        r.idExistente = existente;
        r.propriedades = {{QStringLiteral("ProcuraRegistro"), QStringLiteral("id_cte,%1").arg(existente)}};
        abreCTe(r.propriedades);
        return r;
    }
    NovoCTe n;
    n.idEmpresaCte = RetornaSTEmitenteCTe(d.idEmpresa) == QLatin1String("S") ? d.idEmpresa : RetornaEmitenteCTe();
    n.dtEmissaoCte = hoje;
    n.idRemetenteCte = d.idEmpresa;
    n.idDestinatarioCte = d.idDestinatario;
    n.idServico = d.idServico;
    n.idPapelTomadorServ = d.idPapelTomadorServ;
    n.idNfComercio = idNfComercio;
    QVariantMap registro{{QStringLiteral("ID_EMPRESA_CTE"), n.idEmpresaCte},
                         {QStringLiteral("DT_EMISSAO_CTE"), n.dtEmissaoCte},
                         {QStringLiteral("ID_REMETENTE_CTE"), n.idRemetenteCte},
                         {QStringLiteral("ID_DESTINATARIO_CTE"), n.idDestinatarioCte},
                         {QStringLiteral("VL_TOTAL_PREST"), 0},
                         {QStringLiteral("VL_REC"), 0}};
    if (n.idServico != 0)
        registro.insert(QStringLiteral("ID_SERVICO"), n.idServico);
    if (n.idPapelTomadorServ != 0)
        registro.insert(QStringLiteral("ID_PAPEL_TOMADOR_SERV"), n.idPapelTomadorServ);
    r.novo = true;
    // The window inserts the record, runs its recipient and operation-type
    // changes, saves through its toolbar, links the NF-e and computes the
    // freight.
    r.propriedades = {{QStringLiteral("modoVisualizacao"), QStringLiteral("FICHA")},
                      {QStringLiteral("novoRegistro"), registro},
                      {QStringLiteral("idNfComercio"), idNfComercio},
                      {QStringLiteral("calcularFrete"), true}};
    abreCTe(r.propriedades);
    return r;
}

bool ValidaGeracaoMDFe(int idNfComercio, fiscal::DecisoesCalculo& decisoes, AberturaDocumento* aberto)
{
    validaDocumentoNFe(idNfComercio);
    const int existente = documentoVinculado("mov_mdf_doc", "id_mdf", idNfComercio);
    if (existente == 0)
        return false;
    if (!decisoes.perguntar(QStringLiteral("Esta NF-e já está vinculada a um MDF-e. Consultar este MDF-e?"), Icon::Question))
        throw platform::SilentAbort{};
    AberturaDocumento r;
    r.idExistente = existente;
    r.propriedades = {{QStringLiteral("ProcuraRegistro"), QStringLiteral("id_mdf,%1").arg(existente)}};
    abreMDFe(r.propriedades);
    if (aberto)
        *aberto = r;
    return true;
}

AberturaDocumento GeraMDFeDocumento(int idNfComercio, const QDateTime& agora)
{
    const DocumentoTransporte d = validaDocumentoNFe(idNfComercio);
    const int emitente = RetornaEmitenteMDFe(idNfComercio);
    if (emitente == 0)
        platform::ui::refuse(QStringLiteral("Nenhuma das Nossas Empresas é emitente de MDF-e"), Icon::Error);
    if (d.placa.isEmpty())
        platform::ui::refuse(QStringLiteral("Para gerar o MDF-e deve ser informada a Placa do veículo na aba 1 Dados Gerais"),
                             Icon::Error);
    NovoMDFe n;
    n.idEmpresa = emitente;
    n.dtEmissaoMdf = agora.date();
    n.hrEmissaoMdf = agora.time().toString(QStringLiteral("hh:mm:ss"));
    n.dtPrevViagem = agora.date();
    n.hrPrevViagem = n.hrEmissaoMdf;
    const int veiculo = leValor<int>(QStringLiteral("select first 1 id_veiculo from cad_veiculo where ds_placa_veiculo = :placa"
                                                    " order by id_veiculo desc"),
                                     {{"placa", d.placa}}, 0);
    n.idVeiculo = veiculo != 0 ? veiculo : -1;
    n.placa = d.placa;
    n.dtEmissaoDocumento = d.dtEmissao;
    AberturaDocumento r;
    r.novo = true;
    // The window inserts the record, runs its company change, saves through
    // its toolbar and adds the NF-e of the plate and day (pc_IncluirNFeAutomatico).
    r.propriedades = {{QStringLiteral("modoVisualizacao"), QStringLiteral("FICHA")},
                      {QStringLiteral("novoRegistro"),
                       QVariantMap{{QStringLiteral("ID_EMPRESA"), n.idEmpresa},
                                   {QStringLiteral("DT_EMISSAO_MDF"), n.dtEmissaoMdf},
                                   {QStringLiteral("HR_EMISSAO_MDF"), n.hrEmissaoMdf},
                                   {QStringLiteral("DT_PREV_VIAGEM"), n.dtPrevViagem},
                                   {QStringLiteral("HR_PREV_VIAGEM"), n.hrPrevViagem},
                                   {QStringLiteral("ID_VEICULO"), n.idVeiculo}}},
                      {QStringLiteral("placa"), n.placa},
                      {QStringLiteral("dtEmissaoDocumento"), n.dtEmissaoDocumento}};
    abreMDFe(r.propriedades);
    return r;
}

RotinasNFSeNacional& rotinasNFSeNacional()
{
    static RotinasNFSeNacional r;
    return r;
}

bool EnderecoWebSeguro(const QString& endereco)
{
    const QUrl url(endereco.trimmed(), QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    return url.isValid() && (esquema == QLatin1String("http") || esquema == QLatin1String("https"))
           && !url.host().isEmpty();
}

bool ImprimeNFSe(int idNfComercio)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    const Rows r = platform::db::firstRow(
        tr,
        QStringLiteral("select mc.id_empresa, (select first 1 mn.ds_link_nfse from mov_nfse mn"
                       " where mn.id_nf_comercio = mc.id_nf_comercio order by mn.id_nfse desc) as ds_link_nfse"
                       " from mov_nf_comercio mc where mc.id_nf_comercio = :doc"),
        {{"doc", idNfComercio}});
    if (r.eof())
        return false;
    const int empresa = r["id_empresa"].asInteger();
    const QString link = r["ds_link_nfse"].asString().trimmed();
    const int municipio = ::RetornaMunicipioFatura(empresa);
    RotinasNFSeNacional& nacional = rotinasNFSeNacional();
    if (fiscal::EmissorNacionalNFSe(empresa)) {
        if (!nacional.ConfigurarConexaoPadrao || !nacional.ImprimirNFSeRetornoConsulta || !nacional.ImprimirNFSeRetornoLote) {
            platform::ui::showInfo(QStringLiteral("Esta rotina ainda não está disponível nesta versão do sistema."));
            return false;
        }
        nacional.ConfigurarConexaoPadrao();
        return municipio == 4100400 ? nacional.ImprimirNFSeRetornoConsulta(idNfComercio)
                                    : nacional.ImprimirNFSeRetornoLote(idNfComercio);
    }
    switch (municipio) {
    case 3520509:
    case 4100400:
    case 4104907:
        if (link.isEmpty())
            return false;
        // Only a web address is handed to the desktop: the link is written
        // by the NFS-e routines from the municipality's answer.
        if (!EnderecoWebSeguro(link)) {
            platform::ui::showWarning(QStringLiteral("O endereço da NFS-e não é um endereço da internet (http ou https): ")
                                      + link);
            return false;
        }
        return telasOperacao().abreEndereco ? telasOperacao().abreEndereco(link) : false;
    case 4106902:
        return AbreTelaOperacao(QStringLiteral("TfrmRelImpressaoNFSeEGoverne"),
                                {{QStringLiteral("it_iidNfComercio"), idNfComercio}}, true);
    case 4119905:
        return AbreTelaOperacao(QStringLiteral("TfrmRelImpressaoNFSeFintel"),
                                {{QStringLiteral("it_iidNfComercio"), idNfComercio}}, true);
    default:
        return false;
    }
}

void InstalaImpressaoNFSe()
{
    impressaoDocumentos().imprimeNFSe = [](int id) { return ImprimeNFSe(id); };
}

}  // namespace commercial

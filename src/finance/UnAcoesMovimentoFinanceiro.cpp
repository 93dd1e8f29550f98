#include "finance/UnAcoesMovimentoFinanceiro.h"

#include "platform/core/Messages.h"
#include "platform/core/SaidaBruta.h"
#include "platform/db/Sql.h"
#include "shared/UnPortasImpressora.h"
#include "shared/UnWeb.h"

using platform::Decimal;
using platform::db::Rows;

namespace finance {

QString clausulaDocumentoFinanceiro(int idFinanceiro)
{
    return QStringLiteral(" where id_financeiro = ") + QString::number(idFinanceiro);
}

QString clausulaDocumentosGerados(int idFinanceiro)
{
    return QStringLiteral(" where id_doc_origem = ") + QString::number(idFinanceiro) + QStringLiteral(" order by id_financeiro");
}

// --- authentication ------------------------------------------------------------------------

QString OperacaoAutenticacao(int tipoMovFinanc)
{
    switch (tipoMovFinanc) {
    case 1: return QStringLiteral("SAI");
    case 2: return QStringLiteral("ENT");
    case 3: return QStringLiteral("SAC");
    case 4: return QStringLiteral("EAC");
    case 5: return QStringLiteral("SSM");
    case 6: return QStringLiteral("ESM");
    default: return {};
    }
}

QString LinhaAutenticacao(const QString& codigoEmpresa, const QString& documento, int tipoMovFinanc, const Decimal& valor,
                          const QDateTime& agora)
{
    return codigoEmpresa + QLatin1Char(' ') + QLatin1Char('(') + documento.trimmed() + QLatin1Char(')') + QLatin1Char(' ')
           + OperacaoAutenticacao(tipoMovFinanc) + QStringLiteral(" R$ ") + valor.rounded(2).toBrazilian(2, true).trimmed()
           + QLatin1Char(' ') + agora.toString(QStringLiteral("dd/MM/yy")) + QLatin1Char(' ')
           + agora.toString(QStringLiteral("hh:mm"));
}

QString CodigoEmpresaAutenticacao(platform::db::Transaction& tr, int idEmpresa)
{
    return platform::db::scalarOr<QString>(tr, QStringLiteral("select cd_pessoa from cad_pessoa where id_pessoa = :id"), {{"id", idEmpresa}},
                                           QString());
}

QString PortaAutenticacao()
{
    const QString porta = shared::settingValue(QStringLiteral("Autenticacao/Porta")).trimmed();
    return porta.isEmpty() ? QStringLiteral("LPT1") : porta;
}

bool PortaAutenticacaoConfigurada(const QString& porta) { return shared::DestinoPortaImpressora(porta).configurado(); }

void ImprimeAutenticacao(const QString& porta, const QString& linha)
{
    const platform::printer::DestinoBruto destino = shared::DestinoPortaImpressora(porta);
    if (!destino.configurado())
        platform::ui::refuse(QStringLiteral("O sistema não encontrou nenhuma impressora instalada no seu computador. Verifique.\r")
                             + QStringLiteral("A porta ") + porta + QStringLiteral(" não tem uma saída configurada (ImpressorasMatriciais)."));
    try {
        platform::printer::enviaBruto(destino, linha.toLatin1() + QByteArrayLiteral("\r\n"));
    } catch (const platform::printer::ErroSaidaBruta& e) {
        platform::ui::refuse(QStringLiteral("A autenticação não foi impressa na porta ") + porta + QStringLiteral(": ")
                                 + QString::fromStdString(e.what())
                                 + QStringLiteral(". Verifique a saída configurada para esta porta (ImpressorasMatriciais)."),
                             platform::ui::Icon::Error);
    }
}

// --- cheques -----------------------------------------------------------------------------

int ContaChequesVinculados(platform::db::Transaction& tr, int idFinanceiro)
{
    return platform::db::scalarOr<int>(tr, QStringLiteral("select count(*) from cad_cheque where id_financeiro = :id"), {{"id", idFinanceiro}},
                                       0);
}

QString TextoChequesVinculados(int quantidade)
{
    if (quantidade <= 0)
        return QStringLiteral("Não existe nenhum cheque vinculado a este Movimento Financeiro");
    return QStringLiteral("Existem ") + QString::number(quantidade) + QStringLiteral(" cheques vinculados a este Movimento Financeiro");
}

ChequeVinculado LeChequeVinculado(platform::db::Transaction& tr, int idFinanceiro)
{
    const Rows r = platform::db::firstRow(
        tr,
        QStringLiteral(" select mf.id_financeiro, cc.cd_banco, cc.cd_agencia, cc.cd_conta, pe.cd_edi_banco, pe.cd_edi_agencia, "
                       "pe.cd_edi_conta, mf.dt_emissao, mf.vl_baixa, mf.dt_vencto, mf.id_pessoa, ti.nm_pessoa as titular, "
                       "ti.no_cnpj_cpf as CNPJ_Titular, mf.id_empresa, pe.nm_pessoa as cliente, pe.no_cnpj_cpf as CPF_Cliente, "
                       "mf.id_tp_mov_financ from mov_financeiro mf inner join cad_pessoa pe on (pe.id_pessoa = mf.id_pessoa) "
                       "left join cad_conta cc on (cc.id_conta = mf.id_conta) left join cad_pessoa ti on (ti.id_pessoa = "
                       "cc.id_titular) where mf.id_financeiro = :id"),
        {{"id", idFinanceiro}});
    ChequeVinculado c;
    if (r.eof())
        return c;
    c.encontrado = true;
    const auto texto = [&r](const char* coluna) { return r[coluna].isNull() ? QString() : r[coluna].asString(); };
    const int tipo = r["ID_TP_MOV_FINANC"].asInteger();
    c.entregue = tipo == 1 || tipo == 3 || tipo == 5;
    if (c.entregue) {
        c.banco = texto("CD_BANCO");
        c.agencia = texto("CD_AGENCIA").left(4).trimmed();
        c.conta = texto("CD_CONTA").left(10).trimmed();
        c.emitente = texto("TITULAR");
        c.cnpjCpf = texto("CNPJ_TITULAR");
    } else {
        c.banco = texto("CD_EDI_BANCO");
        c.agencia = texto("CD_EDI_AGENCIA").left(4).trimmed();
        c.conta = texto("CD_EDI_CONTA").left(10).trimmed();
        c.emitente = texto("CLIENTE");
        c.cnpjCpf = texto("CPF_CLIENTE");
    }
    c.idPessoa = r["ID_PESSOA"].asInteger();
    c.emissao = r["DT_EMISSAO"].isNull() ? QDate() : r["DT_EMISSAO"].asDate();
    c.vencimento = r["DT_VENCTO"].isNull() ? QDate() : r["DT_VENCTO"].asDate();
    c.valor = r["VL_BAIXA"].asDecimal();
    c.idEmpresa = r["ID_EMPRESA"].asInteger();
    c.idFinanceiro = r["ID_FINANCEIRO"].asInteger();
    return c;
}

}  // namespace finance
